#pragma once
// CameraManager: on screens narrower than the scenes are laid out for, widens the main camera so
// that referenceFieldWidth world units stay visible across the screen.
#include "engine/core/component.h"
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
};

}  // namespace office
