#include "sound/audio_default.h"

#include <array>

namespace sound {

std::string ToString(AudioDefault kind) {
    static constexpr std::array<const char*, 10> names = {
        "Custom",   "BackGround", "ClickButton", "LevelComplete", "ShowPopup",
        "ClosePopup", "TapRight", "TapWrong",    "Reception",     "Office"};
    int value = static_cast<int>(kind);
    if (value < 0 || value >= static_cast<int>(names.size())) return std::to_string(value);
    return names[static_cast<std::size_t>(value)];
}

}  // namespace sound
