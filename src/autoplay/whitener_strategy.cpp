// Whitening: the guard is carried so that the tool's graphic (not its working point) reaches the
// guard's place; the whitening then runs by itself and the finger lets go.
#include "autoplay/grip_strategy.h"
#include "autoplay/play_context.h"
#include "autoplay/tool_grip.h"
#include "engine/core/transform.h"

namespace autoplay {
namespace {

// Into the glow cycles, where the picture shows the guard glowing in the mouth.
constexpr double kAtWorkShotSeconds = 0.5;

class WhitenerStrategy : public GripStrategy {
protected:
    void Work(office::ToothOperation& operation, PlayContext& context) override {
        const std::vector<engine::Vec3> place = operation.TargetPositions();
        if (place.empty()) {  // the guard is in place: the whitening runs by itself
            grip_.Release(context);
            if ((whiteningSeconds_ += context.dt) >= kAtWorkShotSeconds) context.Mark("tool_at_work");
            return;
        }
        if (!grip_.Hold(operation, context) || !operation.graphicObject) return;
        grip_.SteerHeld(context, operation.graphicObject->transform()->position(), place.front());
    }
    std::string Working() const override {
        if (whiteningSeconds_ > 0) return "waiting for the whitening to finish";
        return grip_.holding() ? "carrying the guard to its place in the mouth" : grip_.Doing();
    }

private:
    ToolGrip grip_;
    double whiteningSeconds_ = 0;  // since the guard's place was reached
};

}  // namespace

AUTOPLAY_REGISTER_STRATEGY(office::EToothOperation::WhitenerMechanic, WhitenerStrategy)

}  // namespace autoplay
