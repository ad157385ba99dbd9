// Microbe removal: the lens is held on the darting microbe until the chase is won; then the finger
// lets the tool go and taps the wandering microbes of the deep-mouth view, one after the other.
#include <fmt/format.h>

#include "autoplay/grip_strategy.h"
#include "autoplay/target_holder.h"
#include "autoplay/target_tapper.h"
#include "autoplay/tool_grip.h"
#include "operations/remove_microbes_mechanic1.h"

namespace autoplay {
namespace {

// Seconds of the deep-mouth view before it is pictured.
constexpr double kDeepMouthShotDelay = 0.6;

class MicrobesStrategy : public GripStrategy {
protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        auto* microbes = dynamic_cast<operations::RemoveMicrobesMechanic1*>(&operation);
        if (!microbes) return;
        chasing_ = !microbes->isTargetFound;
        if (chasing_) {
            holder_.Play(grip_, operation, context, operation.TargetPositions());
            return;
        }
        grip_.Release(context);
        MarkDeepMouth(*microbes, context);
        left_ = microbes->microbes.size();
        if (!microbes->microbes.empty() && microbes->microbes.front())
            tapper_.Tap(*microbes->microbes.front()->gameObject(), context);
    }
    void Finishing(const office::ToothOperation&, PlayContext& context) override { grip_.Release(context); }

    std::string Working() const override {
        if (chasing_) return holder_.Doing(grip_) + " (the lens on the darting microbe)";
        return fmt::format("{} ({} microbe(s) left)", tapper_.Doing(), left_);
    }

private:
    void MarkDeepMouth(const operations::RemoveMicrobesMechanic1& microbes, PlayContext& context) {
        if (shown_ || !microbes.deepMouthView || !microbes.deepMouthView->activeInHierarchy()) return;
        deepSeconds_ += context.dt;
        if (deepSeconds_ < kDeepMouthShotDelay) return;
        context.Mark("deep_mouth");
        shown_ = true;
    }

    ToolGrip grip_;
    TargetHolder holder_;
    TargetTapper tapper_;
    std::size_t left_ = 0;
    double deepSeconds_ = 0;
    bool chasing_ = true;
    bool shown_ = false;
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::RemoveMicrobesMechanic1, MicrobesStrategy)

}  // namespace autoplay
