#pragma once
// PlayContext: what a part of the player gets each frame besides the thing it plays: the hand,
// the settings, the finger's style, and a way to mark a key moment of the level, once when it happens (the player
// turns the moments of the first level into screenshots).
#include <functional>
#include <string>

#include "autoplay/autoplay_settings.h"
#include "autoplay/hand.h"

namespace autoplay {

struct PlayContext {
    Hand& hand;
    const AutoplaySettings& settings;
    double dt = 0;
    std::function<void(const std::string& moment)> mark;
    // A still finger: working points rest on their targets and are never rubbed.
    bool stillFinger = false;

    void Mark(const std::string& moment) const {
        if (mark) mark(moment);
    }
};

}  // namespace autoplay
