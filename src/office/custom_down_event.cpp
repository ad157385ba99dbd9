/*
 * Blinks a sprite between two colours to draw a tap and raises onMouseDown when it is pressed.
 * Activation starts the blink through HintTool, and the routine then loops until StopHintTool ends
 * it or the object goes inactive. The press itself does not stop the blink; that is left to
 * whoever calls StopHintTool.
 */
#include "office/custom_down_event.h"

#include "engine/tween/target_tweens.h"
#include "shell/accessibility.h"

namespace office {

namespace {
constexpr float kActivationBlinkTime = 0.3f;
}  // namespace

void CustomDownEvent::Reflect(engine::TypeBuilder<CustomDownEvent>& t) {
    using C = CustomDownEvent;
    t.Field("onMouseDown", &C::onMouseDown)
        .Field("currentSpriteRenderer", &C::currentSpriteRenderer)
        .Field("startSprite", &C::startSprite)
        .Field("secondSprite", &C::secondSprite)
        .Field("startColor", &C::startColor)
        .Field("endColor", &C::endColor)
        .Method("HintTool", &C::HintTool)
        .Method("StopHintTool", &C::StopHintTool)
        .Method("ChangeColor", &C::ChangeColor)
        .Method("ChangeSprite", &C::ChangeSpriteByPath);
}

void CustomDownEvent::OnActivate() {
    HintTool(kActivationBlinkTime);
    if (currentSpriteRenderer) currentSpriteRenderer->SetColor(startColor);
}

void CustomDownEvent::OnPress(const engine::PointerEvent&) { onMouseDown.Invoke(); }

void CustomDownEvent::HintTool(float blinkTime) {
    // A call during a running blink is dropped, its blinkTime included, so two routines never
    // tween the same renderer against each other.
    if (indicatorBlinkroutine.IsRunning()) return;
    indicatorBlinkroutine = StartRoutine(BlinkRoutine(blinkTime));
}

engine::Routine CustomDownEvent::BlinkRoutine(float blinkTime) {
    // One cycle is two waits of this length plus a frame: 0.3 s here gives a blink of about 0.6 s.
    blinkTime = shell::Accessibility::PulseSeconds(blinkTime);  // slow on a calm screen
    while (gameObject()->activeInHierarchy()) {
        if (currentSpriteRenderer) {
            engine::DOFade(currentSpriteRenderer.Get(), 1, blinkTime);
            engine::DOColor(currentSpriteRenderer.Get(), endColor, blinkTime);
            co_await engine::WaitSeconds(blinkTime);
            // Checked again because the renderer may have been destroyed or replaced through
            // ChangeRenderer during the wait.
            if (currentSpriteRenderer) engine::DOColor(currentSpriteRenderer.Get(), startColor, blinkTime);
            co_await engine::WaitSeconds(blinkTime);
        }
        // Outside the if on purpose: without a renderer this is the loop's only suspension point,
        // and the loop would otherwise spin forever within one frame.
        co_await engine::NextFrame();
    }
}

void CustomDownEvent::StopHintTool(float indicatorBlinkTime) {
    if (currentSpriteRenderer) {
        // The colour returns at once; only the fade to 0 takes indicatorBlinkTime.
        currentSpriteRenderer->SetColor(startColor);
        engine::DOFade(currentSpriteRenderer.Get(), 0, indicatorBlinkTime);
    }
    StopRoutine(indicatorBlinkroutine);
    indicatorBlinkroutine = {};
}

void CustomDownEvent::ChangeRenderer(engine::SpriteRenderer* activeRenderer) { currentSpriteRenderer = activeRenderer; }

void CustomDownEvent::ChangeColor(float timeForChangingColor) {
    if (currentSpriteRenderer) engine::DOColor(currentSpriteRenderer.Get(), endColor, timeForChangingColor);
}

void CustomDownEvent::ChangeSprite(std::shared_ptr<engine::Sprite> nextSprite) {
    if (currentSpriteRenderer) currentSpriteRenderer->sprite = std::move(nextSprite);
}

void CustomDownEvent::ChangeSpriteByPath(std::string path) { ChangeSprite(engine::Resources::Load<engine::Sprite>(path)); }

DENTIST_REGISTER_COMPONENT(CustomDownEvent)

}  // namespace office
