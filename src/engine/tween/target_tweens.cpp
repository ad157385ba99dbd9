/*
 * Tweens colors, alpha, fill amounts and anchored positions through small interfaces. Each
 * function passes a getter and setter pair to InterfaceTween, which wraps them for a value tween.
 */
#include "engine/tween/target_tweens.h"

#include "engine/core/object.h"
#include "engine/tween/value_tween.h"

namespace engine {
namespace {

// V (I::*)() const and void (I::*)(V) for the interface I.
template <typename V, typename I>
TweenHandle InterfaceTween(I* target, V (I::*get)() const, void (I::*set)(V), V end, float duration) {
    if (!target) return {};
    // The interface need not belong to an engine object. If it does not, the cast gives null and
    // the tween has no target to end it, so the caller must keep the pointer valid while it runs.
    return MakeValueTween<V>(
        dynamic_cast<const Object*>(target), [target, get] { return (target->*get)(); },
        [target, set](V v) { (target->*set)(v); }, end, duration);
}

}  // namespace

TweenHandle DOColor(IColorTarget* t, Color end, float duration) {
    return InterfaceTween(t, &IColorTarget::GetColor, &IColorTarget::SetColor, end, duration);
}
TweenHandle DOFade(IAlphaTarget* t, float end, float duration) {
    return InterfaceTween(t, &IAlphaTarget::GetAlpha, &IAlphaTarget::SetAlpha, end, duration);
}
TweenHandle DOFillAmount(IFillTarget* t, float end, float duration) {
    return InterfaceTween(t, &IFillTarget::GetFillAmount, &IFillTarget::SetFillAmount, end, duration);
}
TweenHandle DOAnchorPos(IAnchoredPositionTarget* t, Vec2 end, float duration) {
    return InterfaceTween(t, &IAnchoredPositionTarget::GetAnchoredPosition,
                          &IAnchoredPositionTarget::SetAnchoredPosition, end, duration);
}

}  // namespace engine
