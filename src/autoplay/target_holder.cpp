#include "autoplay/target_holder.h"

#include <cmath>

#include <fmt/format.h>

namespace autoplay {

bool TargetHolder::Play(ToolGrip& grip, office::ToothOperation& operation, PlayContext& context,
                        const std::vector<engine::Vec3>& targets) {
    targetsLeft_ = targets.size();
    if (targets.empty() || !grip.Hold(operation, context)) {
        onTargetSeconds_ = 0;
        return false;
    }
    const engine::Vec3 point = operation.WorkingPoint();
    const bool onTarget = Within(point, targets.front(), operation.deviations);
    grip.Steer(operation, context, context.stillFinger ? targets.front() : Aim(point, targets.front(), onTarget));
    onTargetSeconds_ = onTarget ? onTargetSeconds_ + context.dt : 0;
    return onTarget;
}

engine::Vec3 TargetHolder::Aim(engine::Vec3 point, engine::Vec3 target, bool onTarget) {
    if (rubReach_ <= 0 || !onTarget) return target;
    // Turn before the end of the swing, while the finger is still fast: a finger slows down as it
    // nears its goal, and a rub must keep moving.
    if ((point.x - target.x) * rubSide_ > rubReach_ / 2) rubSide_ = -rubSide_;
    return {target.x + rubSide_ * rubReach_, target.y, target.z};
}

std::string TargetHolder::Doing(const ToolGrip& grip) const {
    if (!grip.holding()) return fmt::format("{}, {} target(s) left", grip.Doing(), targetsLeft_);
    if (onTargetSeconds_ > 0)
        return fmt::format("holding the working point on the next of {} target(s) for {:.1f} s", targetsLeft_,
                           onTargetSeconds_);
    return fmt::format("bringing the working point to the next of {} target(s)", targetsLeft_);
}

}  // namespace autoplay
