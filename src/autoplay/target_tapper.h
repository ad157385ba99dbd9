#pragma once
// TargetTapper: taps targets, moving ones too. With the finger free it taps the target where it
// is now, once a press there would reach it (a press is seen by the next frame's input, before
// anything moves in that frame). A target that is still asked for after the retry time, because
// the tap was not answered, is tapped again.
#include <string>

#include "autoplay/play_context.h"
#include "engine/core/game_object.h"

namespace autoplay {

class TargetTapper {
public:
    // One frame. True when a tap on `target` went out in this frame.
    bool Tap(const engine::GameObject& target, PlayContext& context);
    std::string Doing() const { return doing_; }

private:
    engine::Ref<const engine::GameObject> tapped_;
    double sinceTap_ = 0;
    std::string doing_ = "waiting for a target to tap";
};

}  // namespace autoplay
