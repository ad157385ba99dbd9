/*
 * Gives the finger code its geometry: it projects world and UI positions to screen points and asks
 * the pointer hit test what lies under one. To take an object, a press point is found in the
 * world, projected, then tested for reach; for a drag, two world points become one finger goal.
 * Nothing is kept between calls, so an answer holds only until the camera or the object moves.
 */
#include "autoplay/screen_points.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_dispatcher.h"
#include "engine/render/camera.h"
#include "engine/services/screen.h"
#include "engine/ui/rect_transform.h"

namespace autoplay {

std::optional<engine::Vec2> WorldToScreen(engine::Vec3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world).xy();
}

std::optional<engine::Vec2> UiCentre(const engine::Component& element) {
    engine::Transform* t = element.transform();
    // This check is what makes the static_cast below valid.
    if (!t->GetType().IsA(engine::RectTransform::StaticType())) return std::nullopt;
    const auto* rect = static_cast<engine::RectTransform*>(t);
    return rect->TransformPoint(engine::Vec3(rect->rect().center())).xy();
}

engine::Vec3 PressPoint(const engine::GameObject& object) {
    const engine::Transform* t = object.transform();
    // Collider centres are local to the object, so they go through its transform. The first kind
    // found wins, in the order tried here.
    if (const auto* box = object.GetComponent<engine::BoxCollider2D>()) return t->TransformPoint(engine::Vec3(box->offset));
    if (const auto* circle = object.GetComponent<engine::CircleCollider2D>())
        return t->TransformPoint(engine::Vec3(circle->offset));
    if (const auto* box = object.GetComponent<engine::BoxCollider>()) return t->TransformPoint(box->center);
    return t->position();
}

bool PressReaches(engine::Vec2 screen, const engine::GameObject& object) {
    // Identity is compared, so a hit reported for another object, even a child of this one, counts
    // as not reached.
    return engine::PointerDispatcher::HitTest(screen).object == &object;
}

engine::Vec2 ClampToScreen(engine::Vec2 screen) {
    const engine::Screen& s = engine::Screen::Get();
    // The last pixel is size - 1: on a screen 1920 wide, x = 2000 becomes 1919.
    return {std::clamp(screen.x, 0.0f, static_cast<float>(s.width() - 1)),
            std::clamp(screen.y, 0.0f, static_cast<float>(s.height() - 1))};
}

std::optional<engine::Vec2> FingerGoal(engine::Vec2 finger, engine::Vec3 held, engine::Vec3 target) {
    auto from = WorldToScreen(held);
    auto to = WorldToScreen(target);
    if (!from || !to) return std::nullopt;
    // The finger moves by the screen offset between the two points, which keeps its grip offset:
    // finger (500, 300), held (520, 340) and target (700, 400) give (680, 360).
    return ClampToScreen(finger + (*to - *from));
}

}  // namespace autoplay
