/*
 * Converts between world units and screen pixels for an orthographic view, and finds the active
 * cameras through the current engine's RenderSystem. Both conversions share pixelsPerUnit, which
 * makes them inverses of each other. They use the camera's position only, not its rotation.
 */
#include "engine/render/camera.h"

#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "engine/services/screen.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Camera)

void Camera::Reflect(TypeBuilder<Camera>& t) {
    t.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("depth", &Camera::depth);
}

ComponentList<Camera>* Camera::ActiveList(bool make) {
    RenderSystem* module = CurrentModule<RenderSystem>(make);
    return module ? &module->cameras() : nullptr;
}

// Null when there is no current engine, no render system or no active camera with the tag, so
// callers must check.
Camera* Camera::main() {
    Engine* e = Engine::Current();
    auto* rs = e ? e->FindModule<RenderSystem>() : nullptr;
    if (!rs) return nullptr;
    for (Camera* c : rs->cameras().items())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::pixelsPerUnit() const {
    // A height of 1080 and a size of 5.4 give 100 pixels per unit. The lower bound prevents a
    // division by zero.
    return static_cast<float>(Screen::Get().height()) / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vec2 Camera::viewSize() const {
    const Screen& s = Screen::Get();
    float h = 2.0f * orthographicSize;
    return {h * static_cast<float>(s.width()) / static_cast<float>(s.height()), h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Screen& s = Screen::Get();
    Vec3 eye = transform()->position();
    float ppu = pixelsPerUnit();
    // On a 1920 x 1080 screen at 100 pixels per unit, a point 1 right of and 2 above the camera
    // lands on (1060, 740).
    return {(world.x - eye.x) * ppu + s.width() * 0.5f, (world.y - eye.y) * ppu + s.height() * 0.5f, world.z - eye.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Screen& s = Screen::Get();
    Vec3 eye = transform()->position();
    float ppu = pixelsPerUnit();
    return {(screen.x - s.width() * 0.5f) / ppu + eye.x, (screen.y - s.height() * 0.5f) / ppu + eye.y, eye.z + screen.z};
}

}  // namespace engine
