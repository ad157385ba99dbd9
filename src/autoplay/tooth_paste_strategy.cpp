// Tooth paste: the tube's working point touches each spot in turn (a spot is taken at once) and
// holds on until the last dollop has filled. The picture of the tool at work is taken while the
// dollops grow, since no spot keeps the tube on it.
#include "autoplay/hold_targets_strategy.h"
#include "autoplay/play_context.h"

namespace autoplay {
namespace {

constexpr double kAtWorkShotSeconds = 0.6;  // after the last spot is taken

class ToothPasteStrategy : public HoldTargetsStrategy {
public:
    ToothPasteStrategy() : HoldTargetsStrategy(HoldTargetsOptions{0, Finish::OperationEnded()}) {}

protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        HoldTargetsStrategy::Work(operation, context);
        if (operation.TargetPositions().empty() && (growingSeconds_ += context.dt) >= kAtWorkShotSeconds)
            context.Mark("tool_at_work");
    }

private:
    double growingSeconds_ = 0;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::ToothPasteMechanic, ToothPasteStrategy)

}  // namespace autoplay
