#pragma once
// ToolGrip: the finger on an operation's tool. It presses the tool once the tool is ready (the
// operation running, the tool at rest and nothing in front of it), waits until the tool has
// settled in the hand, then steers the tool so that its working point goes to a world point. A
// press the tool does not answer is lifted and tried again.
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
    void Release(PlayContext& context);
    std::string Doing() const;

private:
    enum class State { Waiting, Picking, Holding };
    State state_ = State::Waiting;
};

// The operation runs and its tool waits at rest, free to be taken.
bool ToolReady(const office::ToothOperation& operation);

}  // namespace autoplay
