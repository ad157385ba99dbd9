#pragma once
// HoldTargetsStrategy: the strategy of the operations whose player only holds the working point on
// each target until it is done (tartar, caries, brushing, the UV lamp; rubbed for the tongue). It
// takes the tool, holds the working point on the first of TargetPositions() until the finish is
// reached, then lets go and waits. A kind's strategy is this with its options:
//   class CariesStrategy : public HoldTargetsStrategy {};
//   AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::RemoveCariesMechanic, CariesStrategy)
#include <string>

#include "autoplay/grip_strategy.h"
#include "autoplay/target_holder.h"

namespace autoplay {

struct HoldTargetsOptions {
    float rubReach = 0;  // see TargetHolder
    // The operation ended, or nothing is left to hold the working point on.
    Finish finish = Finish::OperationEnded().Or(Finish::NoTargetsLeft());
    // The key moment marked once the working point has been on a target for a moment.
    std::string moment = "tool_at_work";
};

class HoldTargetsStrategy : public GripStrategy {
public:
    explicit HoldTargetsStrategy(HoldTargetsOptions options = {});

protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override;
    std::string Working() const override { return holder_.Doing(grip_); }
    void Finishing(const office::ToothOperation& operation, PlayContext& context) override;

private:
    ToolGrip grip_;
    TargetHolder holder_;
    std::string moment_;
    bool shownAtWork_ = false;
};

}  // namespace autoplay
