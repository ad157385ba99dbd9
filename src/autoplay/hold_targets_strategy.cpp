#include "autoplay/hold_targets_strategy.h"

namespace autoplay {

HoldTargetsStrategy::HoldTargetsStrategy(HoldTargetsOptions options)
    : GripStrategy(std::move(options.finish)), holder_(options.rubReach), moment_(std::move(options.moment)) {}

void HoldTargetsStrategy::Work(office::ToothOperation& operation, PlayContext& context) {
    holder_.Play(grip_, operation, context, operation.TargetPositions());
    if (!shownAtWork_ && holder_.onTargetSeconds() >= context.settings.toolAtWorkShotSeconds) {
        context.Mark(moment_);
        shownAtWork_ = true;
    }
}

void HoldTargetsStrategy::Finishing(const office::ToothOperation&, PlayContext& context) {
    // A tool that takes over at the first touch leaves no targets before the moment above.
    if (shownAtWork_ || !grip_.holding()) return;
    context.Mark(moment_);
    shownAtWork_ = true;
}

}  // namespace autoplay
