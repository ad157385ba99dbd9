/*
 * Drives the win panel from activation to the return to reception. Opening it resets the button
 * and the bar, then starts a routine that brings in the stars and afterwards starts the bar's
 * fill; the end of that fill is what triggers the redirect. isAutoRedirect is read only at that
 * moment, and progressBarTweener holds the current fill, so StopAutoRedirect can swap the slow
 * fill for a short one.
 */
#include "office/ui_win_popup.h"

#include "engine/core/engine.h"
#include "engine/tween/tweening.h"
#include "shell/panel_manager.h"
#include "sound/sound_control.h"

namespace office {

DENTIST_REGISTER_COMPONENT(UIWinPopup)

namespace {
// A star starts this far left and up of its landing point, this large.
constexpr engine::Vec2 kFlyInOffset{-100, 250};
constexpr float kFlyInScale = 1.5f;
constexpr float kFlyInTime = 0.1f;
// After landing: squash, stretch, rest.
constexpr float kBounceScales[] = {0.5f, 1.5f, 1.0f};
constexpr float kBounceStepTime = 0.2f;
constexpr float kStarInterval = 0.7f;
constexpr float kFillTime = 3.0f;
constexpr float kStoppedFillTime = 0.5f;
}  // namespace

void UIWinPopup::Reflect(engine::TypeBuilder<UIWinPopup>& t) {
    t.Field("stars", &UIWinPopup::stars)
        .Field("progressBar", &UIWinPopup::progressBar)
        .Field("continueButton", &UIWinPopup::continueButton)
        .Field("starAudioClip", &UIWinPopup::starAudioClip)
        .Method("WinAnimation", &UIWinPopup::WinAnimation)
        .Method("StopAutoRedirect", &UIWinPopup::StopAutoRedirect);
}

void UIWinPopup::OnActivate() {
    isAutoRedirect = true;
    if (continueButton) {
        continueButton->SetInteractable(true);
        continueButton->SetEnabled(true);
    }
    if (progressBar) {
        progressBar->raycastTarget = true;
        progressBar->SetFillAmount(0);
    }
    sound::SoundControl::Say(sound::VoiceLine::Win);
    WinAnimation();
}

void UIWinPopup::OnDeactivate() {
    // Stars are hidden on closing because FlyIn switches them on one at a time at the next
    // opening.
    for (const engine::Ref<engine::RectTransform>& star : stars)
        if (star) star->gameObject()->SetActive(false);
    if (continueButton) {
        continueButton->SetInteractable(false);
        continueButton->SetEnabled(false);
    }
}

void UIWinPopup::WinAnimation() {
    // A run still in progress is stopped first, otherwise two sequences would launch the same
    // stars and start the fill twice.
    StopRoutine(starRoutine_);
    starRoutine_ = StartRoutine(StarSequence());
}

engine::Routine UIWinPopup::StarSequence() {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (engine::RectTransform* star = stars[i].Get()) FlyIn(star);
        if (i < starAudioClip.size()) sound::SoundControl::PlayEffectOnce(starAudioClip[i]);
        // The wait also follows an empty star slot and the last star: three stars take 3 x 0.7 =
        // 2.1 s before the fill begins, so the redirect comes at about 5.1 s.
        co_await engine::WaitSeconds(kStarInterval);
    }
    FillProgressBar();
}

void UIWinPopup::FlyIn(engine::RectTransform* star) {
    const engine::Vec2 landing = star->anchoredPosition();
    star->SetAnchoredPosition(landing + kFlyInOffset);
    star->SetLocalScale({kFlyInScale, kFlyInScale, kFlyInScale});
    star->gameObject()->SetActive(true);
    engine::KillTweensOf(star);
    engine::DOScale(star, 1.0f, kFlyInTime);
    engine::Ref<engine::RectTransform> starRef(star);
    // Flight and bounce take 0.1 + 3 x 0.2 = 0.7 s, which equals kStarInterval, so one star comes
    // to rest as the next sets off.
    engine::DOAnchorPos(star, landing, kFlyInTime).OnComplete([starRef] {
        if (!starRef) return;
        engine::SequenceHandle bounce = engine::NewSequence();
        for (float scale : kBounceScales) bounce.Append(engine::DOScale(starRef.Get(), scale, kBounceStepTime));
        bounce.SetTarget(starRef.Get());
    });
}

void UIWinPopup::FillProgressBar() {
    if (!progressBar) return;
    progressBarTweener.Kill();
    engine::Ref<UIWinPopup> self(this);
    progressBarTweener = engine::DOFillAmount(progressBar.Get(), 1, kFillTime).OnComplete([self] {
        // The flag is tested on completion, so a StopAutoRedirect made during the stars also holds
        // for the fill that starts after them.
        if (!self || !self->isAutoRedirect) return;
        if (shell::PanelManager* panels = shell::PanelManager::Instance()) panels->GoBackToReception();
    });
}

void UIWinPopup::StopAutoRedirect() {
    if (continueButton) {
        continueButton->SetInteractable(false);
        continueButton->SetEnabled(false);
    }
    isAutoRedirect = false;
    progressBarTweener.Kill();
    if (progressBar) progressBarTweener = engine::DOFillAmount(progressBar.Get(), 1, kStoppedFillTime);
}

}  // namespace office
