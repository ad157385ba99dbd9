/*
 * Animates a button's press and slides a background out and back.
 * ChangeButtonBackgroundView(false) starts the slide out and the return timer; the timer or a call
 * with true ends in SlideBack. The flag isOut_ is what both directions check, so a repeated
 * request does nothing. Press and slide use separate tween handles and do not stop each other.
 */
#include "ui/button_background_animation.h"

#include "engine/tween/property_tweens.h"
#include "engine/tween/sequence.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace ui {

namespace {

constexpr float kPressScale = 0.8f;
constexpr float kReleaseScale = 1.2f;
constexpr float kPressStepSeconds = 0.1f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kReturnDelaySeconds = 3.0f;

}  // namespace

DENTIST_REGISTER_COMPONENT(ButtonBackgroundAnimation)

void ButtonBackgroundAnimation::Reflect(engine::TypeBuilder<ButtonBackgroundAnimation>& t) {
    t.Field("buttonBackground", &ButtonBackgroundAnimation::buttonBackground)
        .Field("backButton", &ButtonBackgroundAnimation::backButton)
        .Field("targetYPosOffset", &ButtonBackgroundAnimation::targetYPosOffset)
        .Field("OnBackgroundDisappear", &ButtonBackgroundAnimation::OnBackgroundDisappear)
        .Method("ChangeButtonBackgroundView", &ButtonBackgroundAnimation::ChangeButtonBackgroundView);
}

void ButtonBackgroundAnimation::OnCreate() {
    if (!backButton) backButton = GetComponent<engine::Button>();
}

// Press and release share one handle, and each kills the tween before it, so a quick tap never has
// two tweens pulling at the scale.
void ButtonBackgroundAnimation::OnPress(const engine::PointerEvent&) {
    engine::Button* b = backButton.Get();
    if (!b) return;
    pressTween_.Kill();
    pressTween_ = engine::DOScale(b->transform(), kPressScale, kPressStepSeconds);
}

void ButtonBackgroundAnimation::OnRelease(const engine::PointerEvent&) {
    engine::Button* b = backButton.Get();
    if (!b) return;
    pressTween_.Kill();
    // The button overshoots to 1.2 and settles at 1, taking 0.2 s in all.
    pressTween_ = engine::NewSequence()
                      .Append(engine::DOScale(b->transform(), kReleaseScale, kPressStepSeconds))
                      .Append(engine::DOScale(b->transform(), 1.0f, kPressStepSeconds));
    pressTween_.SetTarget(b->transform());
}

void ButtonBackgroundAnimation::ChangeButtonBackgroundView(bool isShowed) {
    if (isShowed) {
        // The timer is stopped first, or it could outlive this slide and cut short a later one
        // that has its own timer.
        StopRoutine(returnTimer_);
        SlideBack();
    } else if (!isOut_) {
        isOut_ = true;
        SetButtonRaycast(false);
        SlideBackground(-targetYPosOffset);
        returnTimer_ = StartRoutine(ReturnLater());
    }
}

void ButtonBackgroundAnimation::SlideBack() {
    if (!isOut_) return;
    // The flag is cleared before the event fires, so a listener that calls back in finds the
    // background already counted as in. The event comes as the slide starts, not when it ends.
    isOut_ = false;
    SetButtonRaycast(true);
    SlideBackground(targetYPosOffset);
    OnBackgroundDisappear.Invoke();
}

// Only the button's target graphic is switched; a button without one keeps taking input.
void ButtonBackgroundAnimation::SetButtonRaycast(bool value) const {
    if (engine::Button* b = backButton.Get())
        if (engine::Graphic* g = b->targetGraphic.Get()) g->raycastTarget = value;
}

void ButtonBackgroundAnimation::SlideBackground(float deltaY) {
    engine::RectTransform* rect = buttonBackground.Get();
    if (!rect) return;
    slideTween_.Kill();
    engine::Ref<engine::RectTransform> target(rect);
    // The end is measured from the current position: with an offset of 100 and y at 0, the slide
    // out ends at -100.
    const float endY = rect->anchoredPosition().y + deltaY;
    slideTween_ = engine::To(
                      [target] { return target ? target->anchoredPosition().y : 0.0f; },
                      [target](float y) {
                          // Only y is driven; x is read afresh at each step, so a horizontal move
                          // made meanwhile is kept. A destroyed background is skipped.
                          if (engine::RectTransform* r = target.Get()) r->SetAnchoredPosition({r->anchoredPosition().x, y});
                      },
                      endY, kSlideSeconds)
                      .SetTarget(rect);
}

// Looks through the background's selectables, not at backButton itself; with no background nothing
// counts as pressed, so the return is not held up.
bool ButtonBackgroundAnimation::IsBackgroundPressed() const {
    engine::RectTransform* rect = buttonBackground.Get();
    if (!rect) return false;
    for (const engine::Selectable* s : rect->gameObject()->GetComponentsInChildren<engine::Selectable>())
        if (s->isPressed()) return true;
    return false;
}

engine::Routine ButtonBackgroundAnimation::ReturnLater() {
    co_await engine::WaitSeconds(kReturnDelaySeconds);
    // A finger on the background's button keeps it out: sliding it away would lose the tap.
    const auto released = [this] { return !IsBackgroundPressed(); };
    // The delay is a minimum: a press still held after 3 s postpones the return until it is let
    // go.
    co_await engine::WaitUntil(released);
    SlideBack();
}

}  // namespace ui
