/*
 * Turns a finger's screen positions into a world point and a recent movement.
 */
#include "engine/input/finger.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

namespace engine {

Vec3 Finger::GetWorldPosition(float planeZ, const Camera* camera) const {
    if (!camera) camera = Camera::main();
    if (!camera) return Vec3(screenPosition);
    float depth = planeZ - camera->transform()->position().z;
    return camera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, depth});
}

// Snapshots run from oldest to newest, and the first one inside the window is the start: at age
// 1.0 with seconds 0.25, ages 0.5 and 0.8 give the one at 0.8.
Vec2 Finger::SwipeDelta(float seconds) const {
    Vec2 from = startScreenPosition;
    for (const auto& s : snapshots)
        if (s.age >= age - seconds) {
            from = s.screenPosition;
            break;
        }
    return screenPosition - from;
}

}  // namespace engine
