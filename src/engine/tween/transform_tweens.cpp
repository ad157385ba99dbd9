/*
 * Tweens position, scale and rotation of a transform. The public functions pick a getter and
 * setter pair; Vec3Tween drives all three components and AxisTween a single one. RotateTween adds
 * the choice of direction. A null transform gives an empty handle.
 */
#include "engine/tween/transform_tweens.h"


#include "engine/core/transform.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {


// Rewrites the end so that plain interpolation turns the short way. From 350 to 10 the difference
// is 20, so the end becomes 370 and the angle passes through 360 instead of falling back by 340.
void ShortestAngles(const Vec3& start, Vec3& end) {
    end = {start.x + DeltaAngle(start.x, end.x), start.y + DeltaAngle(start.y, end.y),
           start.z + DeltaAngle(start.z, end.z)};
}

using Vec3Getter = Vec3 (Transform::*)() const;
using Vec3Setter = void (Transform::*)(Vec3);

// The optional prepare function may change the end value with the start value at hand.
TweenHandle Vec3Tween(Transform* t, Vec3Getter get, Vec3Setter set, Vec3 end, float duration,
                      void (*prepare)(const Vec3&, Vec3&) = nullptr) {
    if (!t) return {};
    return MakeValueTween<Vec3>(
        t, [t, get] { return (t->*get)(); }, [t, set](Vec3 v) { (t->*set)(v); }, end, duration, prepare);
}

TweenHandle AxisTween(Transform* t, Vec3Getter get, Vec3Setter set, float Vec3::*axis, float end, float duration) {
    if (!t) return {};
    return MakeValueTween<float>(
        t, [t, get, axis] { return (t->*get)().*axis; },
        [t, get, set, axis](float v) {
            // Reads the whole vector again on each write and replaces one component, so DOMoveX
            // and DOMoveY can run together on one transform without undoing each other.
            Vec3 p = (t->*get)();
            p.*axis = v;
            (t->*set)(p);
        },
        end, duration);
}

TweenHandle RotateTween(Transform* t, Vec3Getter get, Vec3Setter set, Vec3 end, float duration, RotateMode mode) {
    // FastBeyond360 passes no prepare function, so the end angles stay as given and full turns are
    // kept.
    return Vec3Tween(t, get, set, end, duration, mode == RotateMode::Fast ? &ShortestAngles : nullptr);
}

}  // namespace


TweenHandle DOMove(Transform* t, Vec3 end, float duration) {
    return Vec3Tween(t, &Transform::position, &Transform::SetPosition, end, duration);
}
TweenHandle DOMoveX(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vec3::x, end, duration);
}
TweenHandle DOMoveY(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::position, &Transform::SetPosition, &Vec3::y, end, duration);
}
TweenHandle DOLocalMove(Transform* t, Vec3 end, float duration) {
    return Vec3Tween(t, &Transform::localPosition, &Transform::SetLocalPosition, end, duration);
}
TweenHandle DOLocalMoveX(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::x, end, duration);
}
TweenHandle DOLocalMoveY(Transform* t, float end, float duration) {
    return AxisTween(t, &Transform::localPosition, &Transform::SetLocalPosition, &Vec3::y, end, duration);
}
TweenHandle DOScale(Transform* t, Vec3 end, float duration) {
    return Vec3Tween(t, &Transform::localScale, &Transform::SetLocalScale, end, duration);
}
// Uniform scale: the same end value on all three axes.
TweenHandle DOScale(Transform* t, float end, float duration) { return DOScale(t, Vec3{end, end, end}, duration); }
// Interpolates the three Euler angles separately as numbers, not as one rotation about a single
// axis.
TweenHandle DORotate(Transform* t, Vec3 end, float duration, RotateMode mode) {
    return RotateTween(t, &Transform::eulerAngles, &Transform::SetEulerAngles, end, duration, mode);
}
TweenHandle DOLocalRotate(Transform* t, Vec3 end, float duration, RotateMode mode) {
    return RotateTween(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, end, duration, mode);
}

}  // namespace engine
