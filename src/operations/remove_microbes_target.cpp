/*
 * Handles one tappable microbe from start-up to removal. At start it sets its path moving at a
 * slightly random pace. A press only plays a sound and raises OnTargetClick with the microbe
 * itself, so removal is left to whoever listens and calls Deactivate. Deactivate stops the path
 * and chains two scale tweens whose last callback destroys the game object, so callers must not
 * rely on the microbe afterwards.
 */
#include "operations/remove_microbes_target.h"

#include "engine/core/engine.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/tween/tweening.h"
#include "operations/outline_shine.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(RemoveMicrobesTarget)

namespace {

constexpr float kSqueezeScale = 0.25f;
constexpr float kSqueezeTime = 0.2f;
constexpr float kPopScale = 1.55f;
constexpr float kPopTime = 0.1f;

engine::Vec3 Times(engine::Vec3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

}  // namespace

void RemoveMicrobesTarget::Reflect(engine::TypeBuilder<RemoveMicrobesTarget>& t) {
    t.Field("outlineMaterial", &RemoveMicrobesTarget::outlineMaterial)
        .Field("firework", &RemoveMicrobesTarget::firework)
        .Field("microbeClip", &RemoveMicrobesTarget::microbeClip)
        .Field("removeMicrobeClip", &RemoveMicrobesTarget::removeMicrobeClip)
        .Field("startOutlineColor", &RemoveMicrobesTarget::startOutlineColor)
        .Field("endOutlineColor", &RemoveMicrobesTarget::endOutlineColor)
        .Field("outlineWidth", &RemoveMicrobesTarget::outlineWidth)
        .Field("wanderPaceSpread", &RemoveMicrobesTarget::wanderPaceSpread)
        .Method("Hint", &RemoveMicrobesTarget::Hint)
        .Method("Deactivate", &RemoveMicrobesTarget::Deactivate);
}

void RemoveMicrobesTarget::OnCreate() {
    if (!currentObjectTransform) currentObjectTransform = transform();
    if (!targetSpriteRenderer) targetSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (targetSpriteRenderer) targetSpriteRenderer->SetMaterial(outlineMaterial);
}

void RemoveMicrobesTarget::OnStart() {
    microbePath = GetComponent<engine::TweenAnimation>();
    if (engine::TweenAnimation* path = microbePath.Get(); path && !path->IsPlaying()) {
        // With the default spread of 0.2, a 10-second path lasts between 8 and 12 seconds. The
        // spread has to stay below 1, or the factor could reach zero or turn negative.
        path->duration *= engine::GameRandom().Range(1 - wanderPaceSpread, 1 + wanderPaceSpread);
        path->Play();
    }
}

void RemoveMicrobesTarget::OnPress(const engine::PointerEvent&) {
    sound::SoundControl::PlayEffectOnce(microbeClip);
    OnTargetClick.Raise(this);
}

void RemoveMicrobesTarget::Hint() {
    if (!gameObject()->activeInHierarchy() || !targetSpriteRenderer) return;
    targetSpriteRenderer->material().SetFloat(OutlineWidthParameterName, outlineWidth);
    // Ends the previous shine first, so repeated hints don't leave two routines driving the same
    // outline.
    shine_.Stop();
    shine_ = StartRoutine(OutlineShine(targetSpriteRenderer, {startOutlineColor, endOutlineColor}));
}

void RemoveMicrobesTarget::Deactivate() {
    if (microbePath) microbePath->Kill();
    if (firework) {
        firework->SetActive(true);
        firework->transform()->SetPosition(transform()->position());
    }
    // The microbe stays for about 0.3 seconds more, so its collider goes off now to keep further
    // taps from hitting it.
    if (auto* collider = GetComponent<engine::CircleCollider2D>()) collider->SetEnabled(false);
    // Both tweens work from the scale read here: a microbe at 2 shrinks to 0.5, then pops to 3.1,
    // not to 1.55 times the squeezed size.
    const engine::Vec3 scale = transform()->localScale();
    engine::Ref<RemoveMicrobesTarget> self(this);
    engine::DOScale(transform(), Times(scale, kSqueezeScale), kSqueezeTime).OnComplete([self, scale] {
        if (!self) return;
        if (self->targetSpriteRenderer) engine::DOFade(self->targetSpriteRenderer.Get(), 0, kPopTime);
        engine::DOScale(self->transform(), Times(scale, kPopScale), kPopTime).OnComplete([self] {
            if (!self) return;
            sound::SoundControl::PlayEffectOnce(self->removeMicrobeClip);
            if (self->firework) self->firework->SetActive(false);
            engine::Destroy(self->gameObject());
        });
    });
}

}  // namespace operations
