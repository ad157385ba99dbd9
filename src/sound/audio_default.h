#pragma once
// AudioDefault: the kinds of configured sound. The numbers are stored in scenes and in the
// AudioInfo asset and must not change.
#include <string>

namespace sound {

enum class AudioDefault {
    Custom = 0,  // not a kind: addressed by its string id
    BackGround = 1,
    ClickButton = 2,
    LevelComplete = 3,
    ShowPopup = 4,
    ClosePopup = 5,
    TapRight = 6,
    TapWrong = 7,
    Reception = 8,
    Office = 9,
};

// The value's name ("Office"); a number without a name is written as that number.
std::string ToString(AudioDefault kind);

}  // namespace sound
