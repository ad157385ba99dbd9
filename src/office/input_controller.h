#pragma once
// InputController: the process-wide watcher of the pointer. It raises OnAwaitingNew after every
// 3 s without a touch, OnStopAwaiting at every press and OnAwaiting when a press stays still long
// enough, and lends the operations the camera for screen-to-world conversion. It survives scene
// loads; the first live one is the instance.
#include "engine/core/component.h"
#include "engine/core/services.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace office {

class InputController : public engine::Behaviour {
    DENTIST_COMPONENT(InputController, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<InputController>& t);

    // The live instance; made on a new empty object when there is none.
    static InputController* Instance();

    float minAwaitingHoldingFingerOnPos = 1.0f;  // seconds a still press takes to count as long
    float holdingFingerOnPosTreshold = 0.1f;     // pixels of change in per-frame movement still counted as still
    engine::Event<> OnAwaiting;       // long press
    engine::Event<> OnAwaitingNew;    // 3 s without a touch
    engine::Event<> OnStopAwaiting;   // the pointer went down

    // The camera taken at creation or switched to; the current main camera once that one is gone.
    engine::Camera* ActiveCamera() const;
    void SwitchActiveCamera(engine::Camera* newActiveCamera);

    void OnCreate() override;
    void Tick() override;

    engine::Ref<engine::Camera> _activeCamera;
    bool _isPressed = false;
    engine::RoutineHandle _pressedRoutine;
    engine::Vec2 _activeInputPos;  // the fingers' screen movement of this frame
    float awaitingTimer = 0;

private:
    engine::Routine CheckHoldingFinger();

    engine::ServiceEntry<InputController> service_;
};

}  // namespace office
