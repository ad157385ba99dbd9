// Braces: a brace from the box, a different colour each time, is dragged onto the first tooth still
// without one; it is fitted (and gone from the finger) as soon as it is inside the tooth's box.
#include <fmt/format.h>

#include "autoplay/grip_strategy.h"
#include "autoplay/piece_dragger.h"
#include "operations/set_braces_mechanic.h"

namespace autoplay {
namespace {

// Teeth fitted before the braces and their wires are pictured, and the wait after the last fit.
constexpr std::size_t kFittedBeforeShot = 3;
constexpr double kShotDelay = 0.3;

class BracesStrategy : public GripStrategy {
public:
    // Done once no tooth is left without a brace.
    BracesStrategy() : GripStrategy(Finish::OperationEnded().Or(Finish::NoTargetsLeft())) {}

protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        auto* braces = dynamic_cast<operations::SetBracesMechanic*>(&operation);
        if (!braces) return;
        const std::vector<engine::Vec3> teeth = operation.TargetPositions();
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
    void Finishing(const office::ToothOperation&, PlayContext& context) override {
        if (dragger_.carrying()) dragger_.LetGo(context);
    }

    std::string Working() const override {
        return fmt::format("{} ({} tooth/teeth fitted)", dragger_.Doing(), fitted_);
    }

private:
    PieceDragger dragger_;
    std::size_t fitted_ = 0;
    double sinceFit_ = 0;
    bool shown_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::SetBracesMechanic, BracesStrategy)

}  // namespace autoplay
