// Braces: a brace from the box, a different colour each time, is dragged onto the first tooth still
// without one; it is fitted (and gone from the finger) as soon as it is inside the tooth's box.
#include <fmt/format.h>

#include "autoplay/finish.h"
#include "autoplay/operation_strategy.h"
#include "autoplay/piece_dragger.h"
#include "operations/set_braces_mechanic.h"

namespace autoplay {
namespace {

// Teeth fitted before the braces and their wires are pictured, and the wait after the last fit.
constexpr std::size_t kFittedBeforeShot = 3;
constexpr double kShotDelay = 0.3;

class BracesStrategy : public OperationStrategy {
public:
    void Play(office::ToothOperation& operation, PlayContext& context) override {
        auto* braces = dynamic_cast<operations::SetBracesMechanic*>(&operation);
        const std::vector<engine::Vec3> teeth = operation.TargetPositions();
        finished_ = !braces || Finish::OperationEnded().Reached(operation) || teeth.empty();
        if (finished_) {
            if (dragger_.carrying()) dragger_.LetGo(context);
            return;
        }
        const std::size_t fitted = static_cast<std::size_t>(braces->_startTargetsCount) - teeth.size();
        if (fitted != fitted_) {
            if (dragger_.carrying()) dragger_.LetGo(context);
            fitted_ = fitted;
            sinceFit_ = 0;
        }
        sinceFit_ += context.dt;
        if (!shown_ && fitted_ >= kFittedBeforeShot && sinceFit_ >= kShotDelay) {
            context.Mark("braces_with_wires");
            shown_ = true;
        }
        if (braces->braces.empty()) return;
        operations::Braces* piece = braces->braces[fitted_ % braces->braces.size()].Get();
        if (piece) dragger_.Drag(*piece->gameObject(), teeth.front(), context);
    }

    std::string Doing() const override {
        if (finished_) return "waiting for the operation to end";
        return fmt::format("{} ({} tooth/teeth fitted)", dragger_.Doing(), fitted_);
    }
    bool Finished() const override { return finished_; }

private:
    PieceDragger dragger_;
    std::size_t fitted_ = 0;
    double sinceFit_ = 0;
    bool shown_ = false;
    bool finished_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::SetBracesMechanic, BracesStrategy)

}  // namespace autoplay
