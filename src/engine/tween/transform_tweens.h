#pragma once
// Tweens of a transform: world and local position (whole or one axis), scale, rotation. The
// transform is the target: KillTweensOf(transform) stops them, destroying its object kills them.

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

class Transform;

// Fast: every Euler axis turns the shortest way (DeltaAngle). FastBeyond360: the angles are
// tweened as given, so 0 -> 720 spins twice.
enum class RotateMode { Fast, FastBeyond360 };

TweenHandle DOMove(Transform* transform, Vec3 endValue, float duration);
TweenHandle DOMoveX(Transform* transform, float endValue, float duration);
TweenHandle DOMoveY(Transform* transform, float endValue, float duration);
TweenHandle DOLocalMove(Transform* transform, Vec3 endValue, float duration);
TweenHandle DOLocalMoveX(Transform* transform, float endValue, float duration);
TweenHandle DOLocalMoveY(Transform* transform, float endValue, float duration);
// Local scale.
TweenHandle DOScale(Transform* transform, Vec3 endValue, float duration);
TweenHandle DOScale(Transform* transform, float endValue, float duration);
// Euler angles in degrees.
TweenHandle DORotate(Transform* transform, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle DOLocalRotate(Transform* transform, Vec3 endValue, float duration, RotateMode mode = RotateMode::Fast);

}  // namespace engine
