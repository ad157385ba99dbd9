#pragma once
// Tweens of the values behind tween_targets.h. When the target is an engine object (a component),
// it is the tween's target: KillTweensOf(it) stops them and destroying it kills them.
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_targets.h"

namespace engine {

TweenHandle DOColor(IColorTarget* target, Color endValue, float duration);
TweenHandle DOFade(IAlphaTarget* target, float endAlpha, float duration);
TweenHandle DOFillAmount(IFillTarget* target, float endValue, float duration);
TweenHandle DOAnchorPos(IAnchoredPositionTarget* target, Vec2 endValue, float duration);

}  // namespace engine
