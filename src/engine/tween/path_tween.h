#pragma once
// Path tweens: a transform moves from where it is through a list of points along straight
// segments, at a speed that is even over the whole length (the easing applies to the distance
// covered). The object keeps its rotation. With SetRelative the points are offsets from the start.
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

class PathTween final : public Tween {
public:
    PathTween(Transform* transform, std::vector<Vec3> points, double duration, bool local);
    // The point at a fraction of the path's length (beyond [0, 1] it goes on along the end segments).
    Vec3 PointAt(float fraction) const;

protected:
    void Startup() override;
    void Apply(double eased, int loop) override;

private:
    Transform* transform_;
    std::vector<Vec3> waypoints_;
    std::vector<Vec3> points_;     // the start, then the waypoints
    std::vector<float> distance_;  // along the path to each point
    bool local_;
};

TweenHandle DOPath(Transform* transform, std::vector<Vec3> points, float duration);
TweenHandle DOLocalPath(Transform* transform, std::vector<Vec3> points, float duration);

}  // namespace engine
