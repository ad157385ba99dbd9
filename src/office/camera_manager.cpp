/*
 * Keeps a minimum world width in view by recomputing the camera's orthographic size, once at
 * creation and again on each screen change. Both paths run through Fit, which derives the size
 * from values stored at creation and never from its own last result.
 */
#include "office/camera_manager.h"

#include "engine/core/log.h"
#include "engine/services/screen.h"

namespace office {

void CameraManager::Reflect(engine::TypeBuilder<CameraManager>& t) {
    t.Field("mainCamera", &CameraManager::mainCamera)
        .Field("referenceAspect", &CameraManager::referenceAspect)
        .Field("referenceFieldWidth", &CameraManager::referenceFieldWidth);
}

void CameraManager::OnCreate() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    fitted_ = camera;
    sceneSize_ = camera->orthographicSize;
    Fit();
    screenChanged_ = engine::Screen::Get().changed.Connect([this] { Fit(); });
}

void CameraManager::Fit() {
    engine::Camera* camera = fitted_.Get();
    if (!camera) return;
    const engine::Screen& screen = engine::Screen::Get();
    const float aspect = static_cast<float>(screen.width()) / static_cast<float>(screen.height());
    // Orthographic size is half the visible height, so width / aspect * 0.5 yields it: a field
    // width of 20 at aspect 1.25 needs height 16, hence size 8.
    const float size = aspect >= referenceAspect ? sceneSize_ : referenceFieldWidth / aspect * 0.5f;
    if (size == camera->orthographicSize) return;
    camera->orthographicSize = size;
    engine::Log::Info("Office camera: {:.1f} units across a {}x{} screen", camera->viewSize().x, screen.width(),
                      screen.height());
}

DENTIST_REGISTER_COMPONENT(CameraManager)

}  // namespace office
