#pragma once
// ToolGrip: the finger on an operation's tool. It presses the tool once the tool is ready (the
// operation running, the tool at rest and nothing in front of it), waits until the tool has
// settled in the hand, then steers the tool so that a point that moves with it (the working point
// unless told otherwise) goes to a world point. A press the tool does not answer is lifted and
// tried again; a tool taken from the hand is taken again.
//
// The other tool grips (holding on targets, carrying to a place) steer through one ToolGrip, so a
// strategy that mixes them keeps one finger on one tool.
#include <string>

#include "autoplay/play_context.h"
#include "office/tooth_operation.h"

namespace autoplay {

class ToolGrip {
public:
    // One frame: takes the tool when it is ready; true while it is in hand and settled.
    bool Hold(office::ToothOperation& operation, PlayContext& context);
    // With the tool in hand: slides the finger so that the working point heads for `target`.
    void Steer(office::ToothOperation& operation, PlayContext& context, engine::Vec3 target);
    // With the tool in hand: slides the finger so that `held`, a world point that moves with the
    // tool (the working point, a held piece, the graphic), heads for `target`.
    void SteerHeld(PlayContext& context, engine::Vec3 held, engine::Vec3 target);
    void Release(PlayContext& context);
    bool holding() const { return state_ == State::Holding; }
    std::string Doing() const;

private:
    enum class State { Waiting, Picking, Holding };
    State state_ = State::Waiting;
};

// The operation runs and its tool waits at rest, free to be taken.
bool ToolReady(const office::ToothOperation& operation);
// The tool is in the hand and done moving under the finger.
bool ToolSettled(const office::ToothOperation& operation);
// Strictly inside the box of half-sizes `box` around `target`, axis by axis (the operations' own
// tolerance test).
bool Within(engine::Vec3 point, engine::Vec3 target, engine::Vec2 box);

}  // namespace autoplay
