/*
 * Runs a ringing call from showing to hiding. ShowPopup activates the object and starts three
 * routines: the shake, the ring loop and a timeout. The first press of the accept button cancels
 * the timeout, ends the loops through isAcceptButtonClicked and hides the popup after the voice; a
 * second press cuts the voice and closes with the animation. Each of these ways ends in HidePopup,
 * which raises the event.
 */
#include "reception/ui_incoming_call_popup.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "shell/accessibility.h"
#include "sound/localized_clip.h"
#include "sound/sound_control.h"

namespace reception {

DENTIST_REGISTER_COMPONENT(UIIncomingCallPopup)

void UIIncomingCallPopup::Reflect(engine::TypeBuilder<UIIncomingCallPopup>& t) {
    using C = UIIncomingCallPopup;
    t.Field("characterView", &C::characterView)
        .Field("vibrateAnimations", &C::vibrateAnimations)
        .Field("acceptCallButton", &C::acceptCallButton)
        .Field("durationDelay", &C::durationDelay)
        .Field("musicLoopDelay", &C::musicLoopDelay)
        .Field("acceptCallButtonImage", &C::acceptCallButtonImage)
        .Field("startAcceptCallViewSprite", &C::startAcceptCallViewSprite)
        .Field("afterAcceptCallViewSprite", &C::afterAcceptCallViewSprite)
        .Field("acceptCallImage", &C::acceptCallImage)
        .Field("startAcceptCallTubeSprite", &C::startAcceptCallTubeSprite)
        .Field("afterAcceptCallTubeSprite", &C::afterAcceptCallTubeSprite)
        .Field("timeForAutoClosePopup", &C::timeForAutoClosePopup)
        .Field("declineButton", &C::declineButton)
        .Field("closePopupAnimations", &C::closePopupAnimations)
        .Field("callAudioClip", &C::callAudioClip)
        .Field("characterClip", &C::characterClip)
        .Field("characterClipTerm", &C::characterClipTerm)
        .Method("ShowPopup", &C::ShowPopup)
        .Method("AcceptCall", &C::AcceptCall)
        .Method("ClosePopup", &C::ClosePopup)
        .Method("HidePopup", &C::HidePopup)
        .Method("StopVibrate", &C::StopVibrate);
}

void RestartAll(const std::vector<engine::Ref<engine::TweenAnimation>>& animations) {
    for (const auto& animation : animations)
        if (animation) animation->Restart();
}

// Only the first animation sets the wait, so a longer one later in the list does not delay the
// hide. The fraction of a millisecond is dropped: 1.2345 s becomes 1234 ms and so 1.234 s. A null
// first entry gives 0 too.
double FirstDurationSeconds(const std::vector<engine::Ref<engine::TweenAnimation>>& animations) {
    if (animations.empty() || !animations[0]) return 0;
    return std::trunc(static_cast<double>(animations[0]->duration) * 1000) / 1000;
}

engine::RectTransform* UIIncomingCallPopup::AcceptGraphicRect() const {
    engine::Graphic* graphic = acceptCallButton ? acceptCallButton->targetGraphic.Get() : nullptr;
    return graphic ? graphic->rectTransform() : nullptr;
}

// Records the scale and position before a call can change them; OnActivate puts them back, so it
// relies on this having run first.
void UIIncomingCallPopup::OnCreate() {
    if (acceptCallButtonImage) startScale = acceptCallButtonImage->transform()->localScale();
    if (engine::RectTransform* rect = AcceptGraphicRect()) starAcceptButtonPos = rect->anchoredPosition();
}

void UIIncomingCallPopup::ShowPopup() {
    // Activation comes first because both loops test isAcceptButtonClicked, which OnActivate
    // clears; a flag left true by an earlier taken call would end them at once.
    gameObject()->SetActive(true);
    vibrateRoutine = StartRoutine(Vibrate());
    StartRoutine(RingLoop());
    autoHideRoutine = StartRoutine(AutoHide());
}

void UIIncomingCallPopup::OnActivate() {
    if (declineButton) {
        declineButton->gameObject()->SetActive(true);
        if (declineButton->targetGraphic) declineButton->targetGraphic->transform()->SetLocalScale(startScale);
    }
    if (engine::RectTransform* rect = AcceptGraphicRect()) rect->SetAnchoredPosition(starAcceptButtonPos);
    if (acceptCallButtonImage) {
        acceptCallButtonImage->color = engine::Color::White();
        acceptCallButtonImage->transform()->SetLocalScale(startScale);
        acceptCallButtonImage->sprite = startAcceptCallViewSprite;
    }
    if (acceptCallImage) acceptCallImage->sprite = startAcceptCallTubeSprite;
    isAcceptButtonClicked = false;
    if (acceptCallButton) acceptClick_ = acceptCallButton->onClick.Connect([this] { AcceptCall(); });
}

void UIIncomingCallPopup::OnDeactivate() {
    acceptClick_.Disconnect();
}

engine::Routine UIIncomingCallPopup::Vibrate() {
    while (!isAcceptButtonClicked) {
        // On a calm screen the phone rings without shaking.
        if (!shell::Accessibility::Is(shell::AccessOption::CalmScreen)) RestartAll(vibrateAnimations);
        co_await engine::WaitSeconds(durationDelay);
    }
}

engine::Routine UIIncomingCallPopup::RingLoop() {
    while (!isAcceptButtonClicked) co_await engine::WaitSeconds(musicLoopDelay);
}

engine::Routine UIIncomingCallPopup::AutoHide() {
    co_await engine::WaitSeconds(timeForAutoClosePopup);
    HidePopup();
}

engine::Routine UIIncomingCallPopup::HideAfter(engine::Ref<UIIncomingCallPopup> self, double seconds) {
    co_await engine::WaitRealtime(seconds);
    if (self) self->HidePopup();
}

void UIIncomingCallPopup::AcceptCall() {
    sound::SoundControl* control = sound::SoundControl::Instance();
    // The timeout is cancelled on either press, so it cannot hide the popup in the middle of the
    // voice.
    StopRoutine(autoHideRoutine);
    if (isAcceptButtonClicked) {
        if (control) control->StopVoice();
        ClosePopup();
        return;
    }
    if (acceptCallButtonImage) acceptCallButtonImage->sprite = afterAcceptCallViewSprite;
    if (engine::RectTransform* rect = AcceptGraphicRect()) {
        rect->SetLocalScale({1, 1, 1});
        // Only x goes to 0; y stays as it was.
        rect->SetAnchoredPosition({0, rect->anchoredPosition().y});
    }
    if (acceptCallImage) acceptCallImage->sprite = afterAcceptCallTubeSprite;
    if (declineButton) declineButton->gameObject()->SetActive(false);
    // From here a press means hanging up, and each loop ends when its current wait is over. With
    // the default durationDelay the shake loop may sleep up to 0.3 s more, so StopVibrate below
    // pauses the running animations itself.
    isAcceptButtonClicked = true;
    // An empty term, or a term with no clip, falls back to characterClip; with neither, the wait
    // below is 0 seconds and the popup hides without its closing animation.
    std::shared_ptr<engine::AudioClip> voice = characterClipTerm.empty() ? nullptr : sound::LocalizedClip(characterClipTerm);
    if (!voice) voice = characterClip;
    if (control) {
        control->StopEffect();  // the ringing
        control->SayNow(voice);
    }
    StopVibrate();
    engine::StartContinuation(HideAfter(this, voice ? voice->Length() : 0));
}

void UIIncomingCallPopup::ClosePopup() {
    RestartAll(closePopupAnimations);
    engine::StartContinuation(HideAfter(this, FirstDurationSeconds(closePopupAnimations)));
}

void UIIncomingCallPopup::HidePopup() {
    gameObject()->SetActive(false);
    // Raised at every hide, a call that timed out included, and not at the press itself.
    OnAcceptButtonClicked.Raise();
}

void UIIncomingCallPopup::StopVibrate() {
    for (const auto& animation : vibrateAnimations)
        if (animation) animation->Pause();
}

}  // namespace reception
