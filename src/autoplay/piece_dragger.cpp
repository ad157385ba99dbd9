/*
 * Carries one piece at a time, one frame per Drag call: press it, steer it, or give it up when it
 * is stuck.
 */
#include "autoplay/piece_dragger.h"

#include "autoplay/screen_points.h"
#include "engine/core/transform.h"

namespace autoplay {

bool PieceDragger::Drag(engine::GameObject& piece, engine::Vec3 target, PlayContext& context) {
    Hand& hand = context.hand;
    // Letting go also frees the hand, so the new piece may be pressed in this same call.
    if (carrying_ && piece_.Get() != &piece) LetGo(context);
    if (carrying_) {
        // The goal is worked out anew each frame, so a moving target is followed; when there is
        // none, the finger keeps its last goal.
        if (auto goal = FingerGoal(hand.position(), piece.transform()->position(), target)) hand.SlideTo(*goal);
        // Only an unbroken stay at the goal counts; one frame away from it starts the count again.
        stuckSeconds_ = hand.AtGoal() ? stuckSeconds_ + context.dt : 0;
        if (stuckSeconds_ >= context.settings.retrySeconds) LetGo(context);
        return carrying_;
    }
    if (hand.isDown()) return false;
    auto at = WorldToScreen(PressPoint(piece));
    if (!at || !PressReaches(*at, piece)) return false;
    hand.Press(*at);
    piece_ = &piece;
    carrying_ = true;
    stuckSeconds_ = 0;
    return true;
}

void PieceDragger::LetGo(PlayContext& context) {
    if (carrying_) context.hand.Release();
    piece_ = nullptr;
    carrying_ = false;
}

std::string PieceDragger::Doing() const {
    return carrying_ ? "carrying a piece to its target" : "waiting for a piece to be free to take";
}

}  // namespace autoplay
