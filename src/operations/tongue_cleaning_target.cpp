/*
 * Pulses the coating's colour as a hint, with one tween handle recording whether a pulse is
 * running, so repeated Hint calls leave it undisturbed.
 */
#include "operations/tongue_cleaning_target.h"

#include "engine/tween/sequence.h"
#include "engine/tween/target_tweens.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TongueCleaningTarget)

namespace {
constexpr float kPulseHalfSeconds = 1.0f;
}  // namespace

void TongueCleaningTarget::Reflect(engine::TypeBuilder<TongueCleaningTarget>& t) {
    t.Field("hintColor", &TongueCleaningTarget::hintColor);
}

void TongueCleaningTarget::Hint() {
    engine::SpriteRenderer* sprite = targetSpriteRenderer.Get();
    if (hintSequence.IsActive() || !sprite) return;
    // Saved before the tween touches the sprite: it is the goal of the pulse's second half and the
    // colour DisableHint restores.
    hintStartColor = sprite->GetColor();
    hintSequence = engine::NewSequence()
                       .Append(engine::DOColor(sprite, hintColor, kPulseHalfSeconds))
                       .Append(engine::DOColor(sprite, hintStartColor, kPulseHalfSeconds))
                       .SetLoops(-1)
                       .SetTarget(sprite);
}

void TongueCleaningTarget::DisableHint() {
    if (!hintSequence.IsActive()) return;
    hintSequence.Kill();
    hintSequence = {};
    // The kill can come in the middle of a pulse, so the saved colour is written back explicitly.
    if (targetSpriteRenderer) targetSpriteRenderer->SetColor(hintStartColor);
}

}  // namespace operations
