/*
 * Pulses a pus spot between two states of scale and colour. OnActivate raises the flag and starts
 * Pulse with the swollen state as its goal; each round then tweens to the goal and takes the state
 * it started from as the next goal.
 */
#include "operations/pus_target.h"

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(PusTarget)

void PusTarget::Reflect(engine::TypeBuilder<PusTarget>& t) {
    t.Field("targetScaleOffset", &PusTarget::targetScaleOffset)
        .Field("targetPusColor", &PusTarget::targetPusColor)
        .Field("audioClip", &PusTarget::audioClip)
        .Field("pusSprite", &PusTarget::pusSprite)
        .Field("pulsatingSpeed", &PusTarget::pulsatingSpeed)
        .Field("isTargetActive", &PusTarget::isTargetActive);
}

engine::Transform* PusTarget::Pulsing() const { return pusSprite ? pusSprite->transform() : transform(); }

void PusTarget::OnActivate() {
    isTargetActive = true;
    StartRoutine(Pulse(Pulsing()->localScale().x + targetScaleOffset, targetPusColor));
}

engine::Routine PusTarget::Pulse(float scale, engine::Color color) {
    while (true) {
        sound::SoundControl::PlayEffectOnce(audioClip);
        // The start state is read before the tweens change it. With scale 1 and offset 0.1 the
        // first half goes to 1.1 and the second heads back to 1.
        const float restScale = Pulsing()->localScale().x;
        const engine::Color restColor = pusSprite ? pusSprite->color : color;
        engine::DOScale(Pulsing(), scale, pulsatingSpeed);
        if (pusSprite) engine::DOColor(pusSprite.Get(), color, pulsatingSpeed);
        co_await engine::WaitSeconds(pulsatingSpeed);
        // The flag is tested once per half, so a half that has begun is not cut short.
        if (!isTargetActive) co_return;
        scale = restScale;
        color = restColor;
    }
}

}  // namespace operations
