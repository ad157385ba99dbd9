/*
 * Steers a held tool towards the first target position each time Work runs, and marks one named
 * moment while finishing. Both steps go through the same grip, so a tool that is not held is
 * neither steered nor marked.
 */
#include "autoplay/tool_search_strategy.h"

#include <utility>

namespace autoplay {

ToolSearchStrategy::ToolSearchStrategy(std::string moment, Finish finish)
    : GripStrategy(std::move(finish)), moment_(std::move(moment)) {}

void ToolSearchStrategy::Work(office::ToothOperation& operation, PlayContext& context) {
    const std::vector<engine::Vec3> targets = operation.TargetPositions();
    // With no targets the check stops before Hold, so front() is not reached on an empty list.
    if (targets.empty() || !grip_.Hold(operation, context)) return;
    grip_.Steer(operation, context, targets.front());
}

std::string ToolSearchStrategy::Working() const {
    if (!grip_.holding()) return grip_.Doing();
    return "bringing the lens onto its spot";
}

void ToolSearchStrategy::Finishing(const office::ToothOperation&, PlayContext& context) {
    // The tool has just locked on in the hand: the moment to show.
    if (shownAtWork_ || !grip_.holding()) return;
    context.Mark(moment_);
    shownAtWork_ = true;
}

}  // namespace autoplay
