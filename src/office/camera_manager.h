#pragma once
// CameraManager: on screens narrower than the scenes are laid out for, widens the main camera so
// that referenceFieldWidth world units stay visible across the screen; on other screens the camera
// keeps the size the scene gave it. It fits the camera again whenever the screen's size changes (a
// resized window, a turned tablet), in the middle of a level too.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/render/camera.h"

namespace office {

class CameraManager : public engine::Behaviour {
    DENTIST_COMPONENT(CameraManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<CameraManager>& t);

    engine::Ref<engine::Camera> mainCamera;
    float referenceAspect = 0;
    float referenceFieldWidth = 0;

    engine::Camera* MainCamera() const { return mainCamera.Get(); }

    void OnCreate() override;

private:
    void Fit();

    engine::Ref<engine::Camera> fitted_;  // the camera found at creation
    float sceneSize_ = 0;                 // its orthographic size as the scene set it
    engine::Connection screenChanged_;
};

}  // namespace office
