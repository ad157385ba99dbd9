#pragma once
// To(): a tween of any value through a getter and a setter, such as a material property:
//   To([m] { return m->GetFloat("_OutlineAlpha"); }, [m](float v) { m->SetFloat("_OutlineAlpha", v); }, 1, 0.5f)
//       .SetTarget(renderer);   // dies with the renderer
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace engine {

TweenHandle To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
TweenHandle To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 endValue, float duration);
TweenHandle To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 endValue, float duration);
TweenHandle To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration);
TweenHandle To(std::function<Quat()> getter, std::function<void(Quat)> setter, Quat endValue, float duration);

}  // namespace engine
