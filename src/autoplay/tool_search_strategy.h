#pragma once
// ToolSearchStrategy: the strategy of the search tools that find their spot by the tool's own
// position, not by its working point (the X-ray scanner, the pus searches). It takes the tool and
// brings the tool object's origin onto the first of TargetPositions(), then lets go and waits for
// the finish (the tool locks on by itself and ignores the release). The moment it locks on in the
// hand is marked under the name it is given.
#include <string>

#include "autoplay/finish.h"
#include "autoplay/operation_strategy.h"
#include "autoplay/tool_grip.h"

namespace autoplay {

class ToolSearchStrategy : public OperationStrategy {
public:
    explicit ToolSearchStrategy(std::string moment = "tool_at_work",
                                Finish finish = Finish::OperationEnded().Or(Finish::NoTargetsLeft()));
    void Play(office::ToothOperation& operation, PlayContext& context) override;
    std::string Doing() const override;
    bool Finished() const override { return finished_; }

private:
    std::string moment_;
    Finish finish_;
    ToolGrip grip_;
    bool shownAtWork_ = false;
    bool finished_ = false;
};

}  // namespace autoplay
