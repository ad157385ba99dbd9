/*
 * Animates the scale of one rect in two ways: an idle pulse that builds its next cycle when the
 * last one ends, and a pick reaction of two squash-and-stretch passes. isPlaying links them: while
 * it is set, no new pulse cycle is started. Activation starts the pulse; deactivation stops the
 * pick and puts the button graphic's scale back to 1. The pick routine waits by the clock for the
 * tweens it started, so its waits have to match their lengths.
 */
#include "ui/ui_pick_animation.h"

#include "engine/core/math.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "shell/accessibility.h"

namespace ui {

namespace {

constexpr float kPulseStepSeconds = 0.5f;

struct PickPassValues {
    float min, max, stepDuration;
};
// Five steps a pass make 0.6 seconds here and 0.5 in the second pass; with the 0.5 second tail a
// whole pick lasts about 1.6 seconds.
constexpr PickPassValues kFirstPass{0.93f, 1.07f, 0.12f};
constexpr PickPassValues kSecondPass{0.97f, 1.0f, 0.1f};
constexpr float kPickTailSeconds = 0.5f;

// A missing button or target graphic is passed over, so callers need no check of their own.
void SetRaycastTarget(engine::Button* button, bool value) {
    if (!button) return;
    if (engine::Graphic* g = button->targetGraphic.Get()) g->raycastTarget = value;
}

}  // namespace

DENTIST_REGISTER_COMPONENT(UIPickAnimation)

void UIPickAnimation::Reflect(engine::TypeBuilder<UIPickAnimation>& t) {
    t.Field("minScale", &UIPickAnimation::minScale)
        .Field("timeToSetMinScale", &UIPickAnimation::timeToSetMinScale)
        .Field("maxScale", &UIPickAnimation::maxScale)
        .Field("timeToSetMaxScaleAfterSetupMinScale", &UIPickAnimation::timeToSetMaxScaleAfterSetupMinScale)
        .Field("timeToSetNormalScale", &UIPickAnimation::timeToSetNormalScale)
        .Field("pulsatingSpeed", &UIPickAnimation::pulsatingSpeed)
        .Field("pulsatingMaxScale", &UIPickAnimation::pulsatingMaxScale)
        .Field("pulsatingMinScale", &UIPickAnimation::pulsatingMinScale)
        .Field("button", &UIPickAnimation::button)
        .Field("objectRect", &UIPickAnimation::objectRect)
        .Field("isPlaying", &UIPickAnimation::isPlaying)
        .Field("instantiatedTemplate", &UIPickAnimation::instantiatedTemplate)
        .Method("PlayPickAnimationAndEffect", &UIPickAnimation::PlayPickAnimationAndEffect)
        .Method("PulsatingAnimation", &UIPickAnimation::PulsatingAnimation);
}

void UIPickAnimation::OnCreate() {
    // References set beforehand win; the lookup on this object fills in just the empty ones.
    if (!button) button = GetComponent<engine::Button>();
    if (!objectRect) objectRect = GetComponent<engine::RectTransform>();
}

void UIPickAnimation::OnActivate() {
    SetRaycastTarget(button.Get(), true);
    PulsatingAnimation();
}

void UIPickAnimation::OnDeactivate() {
    StopPickAnimation();
    if (engine::Button* b = button.Get())
        if (engine::Graphic* g = b->targetGraphic.Get()) g->transform()->SetLocalScale(engine::Vec3{1, 1, 1});
    SetRaycastTarget(button.Get(), true);
}

void UIPickAnimation::PulsatingAnimation() {
    if (isPlaying) return;
    // The old sequence would otherwise reach its end callback and keep a second chain of cycles
    // going beside the new one.
    pulse_.Kill();
    PadPulsating();
}

void UIPickAnimation::PadPulsating() {
    // The end callback below comes here without passing PulsatingAnimation, so the flag is tested
    // again; a pick in progress at that moment ends the chain.
    if (isPlaying) return;
    engine::RectTransform* rect = objectRect.Get();
    if (!rect) return;
    engine::Ref<UIPickAnimation> self(this);
    // One cycle is built at a time instead of a looping sequence, so changed scale fields and
    // pulse timing are picked up at the next cycle.
    pulse_ = engine::NewSequence()
                 .Append(engine::DOScale(rect, pulsatingMaxScale, shell::Accessibility::PulseSeconds(kPulseStepSeconds)))
                 .Append(engine::DOScale(rect, pulsatingMinScale, shell::Accessibility::PulseSeconds(kPulseStepSeconds)))
                 .AppendCallback([self] {
                     if (UIPickAnimation* a = self.Get()) a->PadPulsating();
                 });
    pulse_.SetTarget(this);
}

void UIPickAnimation::PlayPickAnimationAndEffect() {
    // A second pick during the first one restarts the reaction; without the stop, two routines
    // would drive the same rect.
    StopPickAnimation();
    pickAnimationRoutine = StartRoutine(PickAnimation());
}

void UIPickAnimation::StopPickAnimation() {
    StopRoutine(pickAnimationRoutine);
    // The pass is a tween sequence that runs on its own, so stopping the routine alone would leave
    // it scaling the rect.
    pass_.Kill();
}

engine::Routine UIPickAnimation::PickAnimation() {
    isPlaying = true;
    co_await PickPass(kFirstPass.min, kFirstPass.max, kFirstPass.stepDuration);
    // Starts from the first pass's last scale, 1.07 on both axes, and ends at its own maximum of
    // 1.0, which brings the rect to normal size.
    co_await PickPass(kSecondPass.min, kSecondPass.max, kSecondPass.stepDuration);
    co_await engine::WaitSeconds(kPickTailSeconds);
    isPlaying = false;
}

engine::Routine UIPickAnimation::PickPass(float min, float max, float stepDuration) {
    if (engine::RectTransform* rect = objectRect.Get()) {
        // Width and height for each step. The first pass squeezes both to 0.93, then alternates
        // wide (1.07, 0.93), tall (0.93, 1.07) and wide again, and finishes at 1.07 on both.
        const engine::Vec2 steps[] = {{min, min}, {max, min}, {min, max}, {max, min}, {max, max}};
        pass_ = engine::NewSequence();
        for (engine::Vec2 s : steps) pass_.Append(engine::DOScale(rect, engine::Vec3{s.x, s.y, 1}, stepDuration));
        pass_.SetTarget(this);
    }
    // The 5 is the number of entries in steps and has to change with it: a smaller factor would
    // let the next pass begin while this one is still scaling. The wait also runs when there is no
    // rect, so the timing stays the same.
    co_await engine::WaitSeconds(5 * stepDuration);
}

}  // namespace ui
