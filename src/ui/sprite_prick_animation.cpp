/*
 * Plays a three-step scale reaction on a transform, started by a press or from code. Creation
 * derives the small and large scales from startScale and fills in missing references. Each start
 * stops the previous routine first, so that two never write the scale at once. Deactivation cuts
 * the reaction short and puts the collider's object back at startScale, and the collider is
 * enabled on both activation and deactivation.
 */
#include "ui/sprite_prick_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "ui/scale_compare.h"

namespace ui {

namespace {
constexpr float kMinScaleFactor = 0.8f;
constexpr float kMaxScaleFactor = 1.1f;
constexpr float kSnapToEnd = 0.01f;  // a factor this close to 1 becomes 1
}  // namespace

DENTIST_REGISTER_COMPONENT(SpritePrickAnimation)

void SpritePrickAnimation::Reflect(engine::TypeBuilder<SpritePrickAnimation>& t) {
    t.Field("_isTriggerFromCode", &SpritePrickAnimation::_isTriggerFromCode)
        .Field("startScale", &SpritePrickAnimation::startScale)
        .Field("minScale", &SpritePrickAnimation::minScale)
        .Field("timeToSetMinScale", &SpritePrickAnimation::timeToSetMinScale)
        .Field("maxScale", &SpritePrickAnimation::maxScale)
        .Field("timeToSetMaxScaleAfterSetupMinScale", &SpritePrickAnimation::timeToSetMaxScaleAfterSetupMinScale)
        .Field("timeToSetNormalScale", &SpritePrickAnimation::timeToSetNormalScale)
        .Field("objectCollider", &SpritePrickAnimation::objectCollider)
        .Field("objectRect", &SpritePrickAnimation::objectRect)
        .Method("PlayPrickAnimationAndEffect", &SpritePrickAnimation::PlayPrickAnimationAndEffect)
        .Method("ResizeAnimationScaleDependingOnStartScale",
                &SpritePrickAnimation::ResizeAnimationScaleDependingOnStartScale);
}

void SpritePrickAnimation::OnCreate() {
    ResizeAnimationScaleDependingOnStartScale();
    if (!objectCollider) objectCollider = GetComponent<engine::BoxCollider>();
    if (!objectRect) objectRect = transform();
}

void SpritePrickAnimation::ResizeAnimationScaleDependingOnStartScale() {
    // A startScale of 2 gives 1.6 and 2.2. Values set earlier for both fields are overwritten, so
    // call this again after changing startScale.
    minScale = startScale * kMinScaleFactor;
    maxScale = startScale * kMaxScaleFactor;
}

void SpritePrickAnimation::OnActivate() { EnableCollider(); }

void SpritePrickAnimation::OnDeactivate() {
    StopRoutine(prickAnimationRoutine);
    // The routine was stopped partway, so the scale is set by hand; otherwise the object could
    // come back half shrunk.
    if (engine::BoxCollider* collider = objectCollider.Get())
        collider->transform()->SetLocalScale({startScale, startScale, startScale});
    EnableCollider();
}

void SpritePrickAnimation::EnableCollider() {
    if (engine::BoxCollider* collider = objectCollider.Get()) collider->SetEnabled(true);
}

void SpritePrickAnimation::OnPress(const engine::PointerEvent&) {
    if (!_isTriggerFromCode) PlayPrickAnimationAndEffect();
}

void SpritePrickAnimation::PlayPrickAnimationAndEffect() {
    StopRoutine(prickAnimationRoutine);
    prickAnimationRoutine = StartRoutine(PrickAnimation());
}

engine::Routine SpritePrickAnimation::PrickAnimation() {
    struct Step {
        float scale, stepValue;
    };
    // The second value of each step is its starting blend factor, not a time in seconds, whatever
    // the field names say.
    const Step steps[] = {{minScale, timeToSetMinScale},
                          {maxScale, timeToSetMaxScaleAfterSetupMinScale},
                          {startScale, timeToSetNormalScale}};
    for (const Step& step : steps) {
        const engine::Vec3 target{step.scale, step.scale, step.scale};
        engine::Transform* rect = objectRect.Get();
        // A missing transform ends the whole reaction, not just this step.
        if (!rect) co_return;
        // Blending starts from the scale found here, so a restart in mid-reaction carries on from
        // the current size.
        const engine::Vec3 start = rect->localScale();
        float t = step.stepValue;
        // The reference is read again every frame because the transform may be destroyed while the
        // routine waits. A step already at its target is skipped without using a frame.
        while ((rect = objectRect.Get()) && ScalesDiffer(rect->localScale(), target)) {
            // The factor jumps early and then creeps: from 0.02 a frame of 0.016 seconds adds 0.8,
            // giving 0.82, and the next adds only about 0.02.
            t += static_cast<float>(engine::Time::Get().deltaTime) / t;
            // At exactly 1 the blend lands on the target, which is what ends the loop. A factor
            // past 1 is clamped to the same result.
            if (std::abs(t - 1) < kSnapToEnd) t = 1;
            rect->SetLocalScale(engine::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
            co_await engine::NextFrame();
        }
    }
}

}  // namespace ui
