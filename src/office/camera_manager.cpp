/*
 * Enlarges the main camera's view at creation when the screen's aspect is below the reference.
 */
#include "office/camera_manager.h"

#include "engine/services/screen.h"

namespace office {

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& t) {
    t.Field("mainCamera", &CameraManager::mainCamera)
        .Field("referenceAspect", &CameraManager::referenceAspect)
        .Field("referenceFieldWidth", &CameraManager::referenceFieldWidth);
}

void CameraManager::OnCreate() {
    const engine::Screen& screen = engine::Screen::Get();
    if (screen.height() <= 0) return;
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    if (aspect >= referenceAspect) return;
    // orthographicSize is half the visible height: a field width of 16 at aspect 1.25 needs a
    // height of 12.8, so 6.4.
    if (engine::Camera* camera = engine::Camera::main()) camera->orthographicSize = referenceFieldWidth / aspect * 0.5f;
}

DENTIST_REGISTER_COMPONENT(CameraManager)

}  // namespace office
