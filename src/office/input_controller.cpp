/*
 * Polls the pointer once per frame and turns its state into idle, press and long-press events.
 * Tick keeps the idle timer, the frame's finger movement and the pressed flag; CheckHoldingFinger,
 * started by a press and stopped by the release, reads the last two across frames. OnCreate
 * registers the controller as a service, which is how Instance finds it.
 */
#include "office/input_controller.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/pointer_input.h"
#include "engine/input/touch_detector.h"
#include "shell/accessibility.h"

namespace office {

namespace {
constexpr float kIdleSeconds = 3.0f;
}  // namespace

DENTIST_REGISTER_COMPONENT(InputController)

void InputController::Reflect(engine::TypeBuilder<InputController>& t) {
    t.Field("minAwaitingHoldingFingerOnPos", &InputController::minAwaitingHoldingFingerOnPos)
        .Field("holdingFingerOnPosTreshold", &InputController::holdingFingerOnPosTreshold)
        .Field("_activeCamera", &InputController::_activeCamera);
}

InputController* InputController::Instance() {
    if (InputController* live = engine::FindService<InputController>()) return live;
    engine::GameObject::Create("InputController")->AddComponent<InputController>();
    // The new component is looked up again rather than returned directly, so callers get whichever
    // controller is registered.
    return engine::FindService<InputController>();
}

void InputController::OnCreate() {
    // A controller created later does not displace the one already registered.
    service_.ProvideIfAbsent(*this);
    _activeCamera = engine::Camera::main();
    engine::DontDestroyOnLoad(gameObject());
}

engine::Camera* InputController::ActiveCamera() const {
    engine::Camera* camera = _activeCamera.Get();
    return camera ? camera : engine::Camera::main();
}

void InputController::SwitchActiveCamera(engine::Camera* newActiveCamera) { _activeCamera = newActiveCamera; }

void InputController::Tick() {
    awaitingTimer += static_cast<float>(engine::Time::Get().deltaTime);
    // The 3 s pass through the accessibility setting every frame, so a changed setting applies at
    // once. This runs before the pointer is read, so a press in the frame the wait ends raises
    // OnAwaitingNew first, then OnStopAwaiting.
    if (awaitingTimer >= shell::Accessibility::IdleHintSeconds(kIdleSeconds)) {
        OnAwaitingNew.Raise();
        awaitingTimer = 0;
    }
    // Must precede the press handling, since CheckHoldingFinger takes its reference from this
    // value.
    _activeInputPos = engine::TouchDetector::GetScreenDelta();

    const engine::PointerInput& input = engine::PointerInput::Get();
    if (input.down()) {
        awaitingTimer = 0;
        OnStopAwaiting.Raise();
        _isPressed = true;
        if (!_pressedRoutine) _pressedRoutine = StartRoutine(CheckHoldingFinger());
    }
    if (input.held()) {
        awaitingTimer = 0;
        _isPressed = true;
    }
    if (input.up()) {
        awaitingTimer = 0;
        _isPressed = false;
        StopRoutine(_pressedRoutine);
        _pressedRoutine = {};
    }
}

engine::Routine InputController::CheckHoldingFinger() {
    const engine::Vec2 reference = _activeInputPos;
    float heldSeconds = 0;
    while (_isPressed) {
        heldSeconds += static_cast<float>(engine::Time::Get().deltaTime);
        // Compares movement per frame, not position: with a reference of (0, 0) and a threshold of
        // 0.1, a drift of 0.05 per frame still counts as still, while 0.5 ends the check without
        // an event.
        if (engine::Vec2::Distance(_activeInputPos, reference) > holdingFingerOnPosTreshold) co_return;
        if (heldSeconds >= minAwaitingHoldingFingerOnPos) {
            OnAwaiting.Raise();
            co_return;
        }
        co_await engine::NextFrame();
    }
}

}  // namespace office
