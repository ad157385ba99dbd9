/*
 * Builds tweens that read and write a sprite's colour through a Ref, so a step that runs after the
 * renderer is gone does nothing.
 */
#include "office/sprite_tweens.h"

#include "engine/tween/property_tweens.h"

namespace office {

engine::TweenHandle TweenSpriteColor(engine::SpriteRenderer* sprite, engine::Color endValue, float duration) {
    engine::Ref<engine::SpriteRenderer> ref = sprite;
    return engine::To([ref] { return ref ? ref->GetColor() : engine::Color::White(); },
                      [ref](engine::Color c) { if (ref) ref->SetColor(c); }, endValue, duration)
        .SetTarget(sprite);
}

engine::TweenHandle TweenSpriteAlpha(engine::SpriteRenderer* sprite, float endAlpha, float duration) {
    engine::Ref<engine::SpriteRenderer> ref = sprite;
    // Each step changes only the alpha of the current colour, so red, green and blue changes made
    // meanwhile are kept.
    return engine::To([ref] { return ref ? ref->GetColor().a : 0.0f; },
                      [ref](float a) { if (ref) ref->SetColor(ref->GetColor().WithAlpha(a)); }, endAlpha, duration)
        .SetTarget(sprite);
}

}  // namespace office
