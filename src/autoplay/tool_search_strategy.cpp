#include "autoplay/tool_search_strategy.h"

#include <utility>

#include "engine/core/transform.h"

namespace autoplay {

ToolSearchStrategy::ToolSearchStrategy(std::string moment, Finish finish)
    : moment_(std::move(moment)), finish_(std::move(finish)) {}

void ToolSearchStrategy::Play(office::ToothOperation& operation, PlayContext& context) {
    finished_ = finish_.Reached(operation);
    if (finished_) {
        // The tool has just locked on in the hand: the moment to show.
        if (grip_.holding() && !shownAtWork_) {
            context.Mark(moment_);
            shownAtWork_ = true;
        }
        grip_.Release(context);
        return;
    }
    const std::vector<engine::Vec3> targets = operation.TargetPositions();
    if (targets.empty() || !grip_.Hold(operation, context)) return;
    grip_.SteerHeld(context, operation.Tool()->transform()->position(), targets.front());
}

std::string ToolSearchStrategy::Doing() const {
    if (finished_) return "waiting for " + finish_.waitingFor();
    if (!grip_.holding()) return grip_.Doing();
    return "bringing the tool itself onto its spot";
}

}  // namespace autoplay
