#pragma once
// ToolSearchStrategy: the strategy of the search tools that find their spot with their lens, the
// working point (the X-ray scanner, the pus searches). It takes the tool and brings the lens onto
// the first of TargetPositions(); the finish comes when the
// tool locks on by itself (it ignores the finger lifting then). The moment it locks on in the
// hand is marked under the name it is given.
#include <string>

#include "autoplay/grip_strategy.h"
#include "autoplay/tool_grip.h"

namespace autoplay {

class ToolSearchStrategy : public GripStrategy {
public:
    explicit ToolSearchStrategy(std::string moment = "tool_at_work",
                                Finish finish = Finish::OperationEnded().Or(Finish::NoTargetsLeft()));

protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override;
    std::string Working() const override;
    void Finishing(const office::ToothOperation& operation, PlayContext& context) override;

private:
    std::string moment_;
    ToolGrip grip_;
    bool shownAtWork_ = false;
};

}  // namespace autoplay
