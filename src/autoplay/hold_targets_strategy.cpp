#include "autoplay/hold_targets_strategy.h"

namespace autoplay {

HoldTargetsStrategy::HoldTargetsStrategy(HoldTargetsOptions options)
    : options_(std::move(options)), holder_(options_.rubReach) {}

void HoldTargetsStrategy::Play(office::ToothOperation& operation, PlayContext& context) {
    finished_ = options_.finish.Reached(operation);
    if (finished_) {
        grip_.Release(context);
        return;
    }
    holder_.Play(grip_, operation, context, operation.TargetPositions());
    if (!shownAtWork_ && holder_.onTargetSeconds() >= context.settings.toolAtWorkShotSeconds) {
        context.Mark(options_.moment);
        shownAtWork_ = true;
    }
}

std::string HoldTargetsStrategy::Doing() const {
    if (finished_) return "waiting for " + options_.finish.waitingFor();
    return holder_.Doing(grip_);
}

}  // namespace autoplay
