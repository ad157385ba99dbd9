/*
 * Plays a phone popup's opening and closing: opening pauses the ambient sound and resets the close
 * button's look, and closing starts the animations while a continuation waits to deactivate the
 * object.
 */
#include "reception/ui_call_popup.h"

#include "engine/core/transform.h"
#include "reception/ui_incoming_call_popup.h"
#include "sound/sound_control.h"

namespace reception {

DENTIST_REGISTER_COMPONENT(UICallPopup)

void UICallPopup::Reflect(engine::TypeBuilder<UICallPopup>& t) {
    using C = UICallPopup;
    t.Field("popupImage", &C::popupImage)
        .Field("closePopupAnimations", &C::closePopupAnimations)
        .Field("closeButtonImage", &C::closeButtonImage)
        .Method("ClosePopup", &C::ClosePopup);
}

void UICallPopup::OnActivate() {
    if (sound::SoundControl* control = sound::SoundControl::Instance()) control->PauseAmbient();
    if (closeButtonImage) {
        closeButtonImage->color = engine::Color::White();
        closeButtonImage->transform()->SetLocalScale({1, 1, 1});
    }
}

void UICallPopup::ClosePopup() {
    RestartAll(closePopupAnimations);
    engine::StartContinuation(HideAfter(this, FirstDurationSeconds(closePopupAnimations)));
}

// Takes a Ref instead of relying on this, because the popup may be gone when the wait ends; the
// check then skips the hide.
engine::Routine UICallPopup::HideAfter(engine::Ref<UICallPopup> self, double seconds) {
    co_await engine::WaitRealtime(seconds);
    if (self) self->gameObject()->SetActive(false);
}

}  // namespace reception
