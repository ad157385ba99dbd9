/*
 * Derives a control's tint from its interactable and pressed state and fades the target graphic
 * towards it. Press and release only change pressed_. Tick works the wanted tint out afresh and
 * starts a fade when it differs from the last one, so a change of the flag or of a canvas group
 * needs no call of its own.
 */
#include "engine/ui/selectable.h"

#include "engine/core/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Selectable)

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("fadeDuration", &Selectable::fadeDuration);
}

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(gameObject()); }

Color Selectable::TargetTint() const {
    if (!IsInteractable()) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Selectable::OnActivate() {
    pressed_ = false;
    lastTarget_ = TargetTint();
    // Marks the fade as finished, so a newly activated control shows its tint at once.
    fadeTime_ = fadeDuration;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(lastTarget_);
}

void Selectable::OnPress(const PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnRelease(const PointerEvent&) { pressed_ = false; }

void Selectable::Tick() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    Color target = TargetTint();
    if (!(target == lastTarget_)) {
        // Starting from the tint now on the graphic keeps a change in mid-fade from jumping.
        fadeFrom_ = g->tint();
        fadeTime_ = 0;
        lastTarget_ = target;
    }
    if (fadeTime_ >= fadeDuration) {
        g->SetTint(target);
        return;
    }
    fadeTime_ += static_cast<float>(Time::Get().deltaTime);
    g->SetTint(Lerp(fadeFrom_, target, fadeDuration > 0 ? Clamp01(fadeTime_ / fadeDuration) : 1.0f));
}

}  // namespace engine
