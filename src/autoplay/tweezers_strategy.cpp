// The tweezers: the tip goes to the first spike still in the mouth, which it grips on arrival; the
// gripped spike is carried to the tray, which takes it as soon as the tip is over it; then the
// next spike, until the operation ends.
#include <fmt/format.h>

#include "autoplay/grip_strategy.h"
#include "autoplay/target_holder.h"
#include "autoplay/tool_carrier.h"
#include "autoplay/tool_grip.h"
#include "operations/twezzer_for_spites.h"

namespace autoplay {
namespace {

// Seconds after a drop before the tray with its spikes is pictured.
constexpr double kTrayShotDelay = 0.6;
constexpr std::size_t kSpikesBeforeShot = 2;

class TweezersStrategy : public GripStrategy {
protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        auto* tweezers = dynamic_cast<operations::TwezzerForSpites*>(&operation);
        if (!tweezers) return;
        MarkTray(*tweezers, context);
        carrying_ = tweezers->HeldSpike() != nullptr;
        if (carrying_) {
            carrier_.Play(grip_, operation, context, tweezers->DropPoint(), tweezers->deviationsTray);
            return;
        }
        holder_.Play(grip_, operation, context, operation.TargetPositions());
    }
    void Finishing(const office::ToothOperation&, PlayContext& context) override { grip_.Release(context); }

    std::string Working() const override {
        if (carrying_) return carrier_.Doing(grip_) + " (a spike to the tray)";
        return fmt::format("{} ({} spike(s) on the tray)", holder_.Doing(grip_), dropped_);
    }

private:
    void MarkTray(const operations::TwezzerForSpites& tweezers, PlayContext& context) {
        const std::size_t dropped = static_cast<std::size_t>(tweezers._startTargetsCount) - tweezers.targets.size();
        sinceDrop_ = dropped == dropped_ ? sinceDrop_ + context.dt : 0;
        dropped_ = dropped;
        if (!shownTray_ && dropped_ >= kSpikesBeforeShot && sinceDrop_ >= kTrayShotDelay) {
            context.Mark("spikes_on_tray");
            shownTray_ = true;
        }
    }

    ToolGrip grip_;
    TargetHolder holder_;
    ToolCarrier carrier_;
    std::size_t dropped_ = 0;
    double sinceDrop_ = 0;
    bool carrying_ = false;
    bool shownTray_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::TwezzerForSpites, TweezersStrategy)

}  // namespace autoplay
