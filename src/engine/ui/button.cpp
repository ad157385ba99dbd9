/*
 * Funnels pointer clicks and scripted presses through Press, so both pass the same active and
 * interactable checks before onClick fires.
 */
#include "engine/ui/button.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Button)

void Button::Reflect(TypeBuilder<Button>& t) { t.Field("onClick", &Button::onClick).Method("Press", &Button::Press); }

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnClick(const PointerEvent&) { Press(); }

}  // namespace engine
