/*
 * Asks the finish again on each Play and keeps the answer, so that Doing and Finished agree with
 * what the last frame did.
 */
#include "autoplay/grip_strategy.h"

namespace autoplay {

void GripStrategy::Play(office::ToothOperation& operation, PlayContext& context) {
    finished_ = finish_.Reached(operation);
    if (finished_) {
        Finishing(operation, context);
        context.hand.Release();
        return;
    }
    Work(operation, context);
}

std::string GripStrategy::Doing() const { return finished_ ? "waiting for " + finish_.waitingFor() : Working(); }

}  // namespace autoplay
