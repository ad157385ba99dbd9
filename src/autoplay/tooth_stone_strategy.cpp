// The tooth-stone operation: the scaler's working point is held on each spot until the spot is
// gone, the next one first.
#include <cmath>

#include <fmt/format.h>

#include "autoplay/operation_strategy.h"
#include "autoplay/tool_grip.h"

namespace autoplay {
namespace {

// The working point is inside the spot's working box.
bool OnSpot(const office::ToothOperation& operation, engine::Vec3 spot) {
    const engine::Vec3 point = operation.WorkingPoint();
    return std::fabs(point.x - spot.x) < operation.deviations.x && std::fabs(point.y - spot.y) < operation.deviations.y;
}

class ToothStoneStrategy : public OperationStrategy {
public:
    void Play(office::ToothOperation& operation, PlayContext& context) override {
        const std::vector<engine::Vec3> targets = operation.TargetPositions();
        spotsLeft_ = targets.size();
        done_ = operation.IsFinished() || targets.empty();
        if (done_) {
            grip_.Release(context);
            return;
        }
        if (!grip_.Hold(operation, context)) {
            onSpotSeconds_ = 0;
            return;
        }
        grip_.Steer(operation, context, targets.front());
        onSpotSeconds_ = OnSpot(operation, targets.front()) ? onSpotSeconds_ + context.dt : 0;
        if (!shownAtWork_ && onSpotSeconds_ >= context.settings.toolAtWorkShotSeconds) {
            context.Mark("tool_at_work");
            shownAtWork_ = true;
        }
    }

    std::string Doing() const override {
        if (done_) return "waiting for the operation to end";
        return fmt::format("{}, {} spot(s) left", grip_.Doing(), spotsLeft_);
    }

private:
    ToolGrip grip_;
    double onSpotSeconds_ = 0;
    std::size_t spotsLeft_ = 0;
    bool shownAtWork_ = false;
    bool done_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ToothStoneMechanic, ToothStoneStrategy)

}  // namespace autoplay
