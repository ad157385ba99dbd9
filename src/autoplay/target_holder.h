#pragma once
// TargetHolder: holds an operation's working point on targets in turn. Each frame it takes the
// tool when needed and drags it so that the working point (not the finger) sits on the first
// target of the list it is given (world points, the next first; a target may move). Operations
// that count only a moving working point are rubbed: once on the target, the working point swings
// from one side of it to the other.
#include <cstddef>
#include <string>
#include <vector>

#include "autoplay/tool_grip.h"

namespace autoplay {

class TargetHolder {
public:
    // `rubReach`: world units the working point swings to either side of the target while on it;
    // keep it inside the operation's tolerance box. 0 keeps the point still on the target.
    explicit TargetHolder(float rubReach = 0) : rubReach_(rubReach) {}

    // One frame. True while the working point is on the first target (inside the operation's
    // `deviations`). Nothing to do with an empty list.
    bool Play(ToolGrip& grip, office::ToothOperation& operation, PlayContext& context,
              const std::vector<engine::Vec3>& targets);
    // Seconds the working point has stayed on the current target.
    double onTargetSeconds() const { return onTargetSeconds_; }
    std::string Doing(const ToolGrip& grip) const;

private:
    // Where the working point goes this frame: the target, or one end of the rub.
    engine::Vec3 Aim(engine::Vec3 point, engine::Vec3 target, bool onTarget);

    float rubReach_;
    float rubSide_ = 1;
    double onTargetSeconds_ = 0;
    std::size_t targetsLeft_ = 0;
};

}  // namespace autoplay
