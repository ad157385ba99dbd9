/*
 * Sends one tap at a time to a target, checking in turn that the finger is up, the last tap has
 * had its time and the target can be reached.
 */
#include "autoplay/target_tapper.h"

#include "autoplay/screen_points.h"

namespace autoplay {

bool TargetTapper::Tap(const engine::GameObject& target, PlayContext& context) {
    sinceTap_ += context.dt;
    if (context.hand.isDown()) {
        doing_ = "tapping " + target.name();
        return false;
    }
    // Only a repeat on the same target waits; a different one can be tapped at once.
    if (tapped_.Get() == &target && sinceTap_ < context.settings.retrySeconds) {
        doing_ = "waiting for an answer to the tap on " + target.name();
        return false;
    }
    auto at = WorldToScreen(PressPoint(target));
    if (!at || !PressReaches(*at, target)) {
        doing_ = "waiting for " + target.name() + " to be free to tap";
        return false;
    }
    context.hand.Tap(*at);
    tapped_ = &target;
    sinceTap_ = 0;
    doing_ = "tapping " + target.name();
    return true;
}

}  // namespace autoplay
