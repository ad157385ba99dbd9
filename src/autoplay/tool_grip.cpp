/*
 * Taking a tool is a small state machine that Hold advances once a frame, from the press through
 * the wait for the tool to settle to the hold itself. Steering does nothing until the hold is
 * reached, so Hold is called first each frame. The finger is shared through the context, so its
 * real state overrides the remembered one.
 */
#include "autoplay/tool_grip.h"

#include <cmath>

#include "autoplay/screen_points.h"

namespace autoplay {

bool ToolReady(const office::ToothOperation& operation) {
    const engine::GameObject* tool = operation.Tool();
    return tool->activeInHierarchy() && operation.State() == office::OperationState::Running &&
           operation.isMovingEnabled && !operation.IsToolPicked() && !operation.IsReturning();
}

bool ToolSettled(const office::ToothOperation& operation) {
    return operation.IsToolPicked() && !operation.IsMovingToFinger();
}

// Depth is ignored. With box.x at 0.5, an offset of 0.49 is inside and 0.5 is not; a zero
// half-size is never met.
bool Within(engine::Vec3 point, engine::Vec3 target, engine::Vec2 box) {
    return std::fabs(point.x - target.x) < box.x && std::fabs(point.y - target.y) < box.y;
}

bool ToolGrip::Hold(office::ToothOperation& operation, PlayContext& context) {
    Hand& hand = context.hand;
    if (!hand.isDown()) state_ = State::Waiting;  // the finger was lifted, here or elsewhere
    switch (state_) {
        case State::Waiting: {
            // A finger already down was not pressed by this grip, so it must be lifted elsewhere
            // first.
            if (hand.isDown() || !ToolReady(operation)) return false;
            auto at = WorldToScreen(PressPoint(*operation.Tool()));
            if (!at || !PressReaches(*at, *operation.Tool())) return false;
            hand.Press(*at);
            state_ = State::Picking;
            return false;
        }
        case State::Picking:
            if (ToolSettled(operation)) {
                state_ = State::Holding;
                return true;
            }
            // Back to Waiting, so the next press comes in a later call at the earliest.
            if (hand.downSeconds() >= context.settings.retrySeconds) Release(context);
            return false;
        case State::Holding:
            // Settling is not asked for again: once held, only losing the tool ends the hold.
            if (operation.IsToolPicked()) return true;
            Release(context);  // the tool was taken from the hand: take it again
            return false;
    }
    return false;
}

void ToolGrip::Steer(office::ToothOperation& operation, PlayContext& context, engine::Vec3 target) {
    SteerHeld(context, operation.WorkingPoint(), target);
}

void ToolGrip::SteerHeld(PlayContext& context, engine::Vec3 held, engine::Vec3 target) {
    if (state_ != State::Holding) return;
    // Without a goal the finger gets no new slide this frame.
    if (auto goal = FingerGoal(context.hand.position(), held, target)) context.hand.SlideTo(*goal);
}

void ToolGrip::Release(PlayContext& context) {
    context.hand.Release();
    state_ = State::Waiting;
}

std::string ToolGrip::Doing() const {
    switch (state_) {
        case State::Waiting: return "waiting for the tool to be free to take";
        case State::Picking: return "waiting for the pressed tool to come into the hand";
        case State::Holding: return "holding the tool";
    }
    return {};
}

}  // namespace autoplay
