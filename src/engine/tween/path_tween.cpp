/*
 * Moves a transform along straight segments by distance covered. Startup records the corner points
 * and their running distances, Apply turns eased progress into a point through PointAt and writes
 * it in world or local space. DOPath and DOLocalPath differ only in that space.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/tween/tween_manager.h"

namespace engine {

PathTween::PathTween(Transform* transform, std::vector<Vec3> points, double duration, bool local)
    : Tween(duration), transform_(transform), waypoints_(std::move(points)), local_(local) {
    // Dereferences the transform, so it must not be null; MakePath checks this first.
    options.target = transform->Handle();
}

void PathTween::Startup() {
    // Read at startup, not at construction, so the path begins where the transform is by then.
    const Vec3 start = local_ ? transform_->localPosition() : transform_->position();
    points_.assign(1, start);
    distance_.assign(1, 0.0f);
    for (const Vec3& w : waypoints_) {
        // Relative points are all offsets from the start, not from the point before.
        points_.push_back(options.relative ? start + w : w);
        distance_.push_back(distance_.back() + Vec3::Distance(points_[points_.size() - 2], points_.back()));
    }
}

Vec3 PathTween::PointAt(float fraction) const {
    if (points_.empty()) return {};  // not started
    // Without waypoints or without any length there is no segment to divide by.
    if (points_.size() < 2 || distance_.back() <= 0) return points_.back();
    const float d = fraction * distance_.back();
    // The segment that holds d: the first point at or beyond it, kept within the path's ends.
    auto it = std::lower_bound(distance_.begin() + 1, distance_.end() - 1, d);
    // With distances 0, 3, 7 and fraction 0.5, d is 3.5, i is 2 and u is 0.5 / 4 = 0.125.
    const std::size_t i = static_cast<std::size_t>(it - distance_.begin());
    const float length = distance_[i] - distance_[i - 1];
    // Repeated points give a segment of no length; u = 1 takes its end instead of dividing by
    // zero.
    const float u = length > 0 ? (d - distance_[i - 1]) / length : 1.0f;
    return Lerp(points_[i - 1], points_[i], u);
}

void PathTween::Apply(double eased, int) {
    const Vec3 p = PointAt(static_cast<float>(eased));
    if (local_) transform_->SetLocalPosition(p);
    else transform_->SetPosition(p);
}

namespace {
TweenHandle MakePath(Transform* t, std::vector<Vec3> points, float duration, bool local) {
    TweenManager* manager = TweenManager::Current();
    if (!t || !manager) return {};
    return manager->Add(std::make_unique<PathTween>(t, std::move(points), duration, local));
}
}  // namespace

TweenHandle DOPath(Transform* t, std::vector<Vec3> points, float duration) {
    return MakePath(t, std::move(points), duration, false);
}
TweenHandle DOLocalPath(Transform* t, std::vector<Vec3> points, float duration) {
    return MakePath(t, std::move(points), duration, true);
}

}  // namespace engine
