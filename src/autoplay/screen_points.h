#pragma once
// Where things are on the screen, as a finger sees them: world points through the main camera,
// UI elements by the centre of their rectangle, and whether a press at a point would reach an
// object (nothing in front of it, no fade over it). Screen points are pixels, origin bottom-left.
#include <optional>

#include "engine/core/math.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace autoplay {

// Nothing without a main camera.
std::optional<engine::Vec2> WorldToScreen(engine::Vec3 world);
// The centre of a UI element's rectangle; nothing when it has no rect transform.
std::optional<engine::Vec2> UiCentre(const engine::Component& element);
// The world point a finger should press to take an object: the centre of its collider, else
// its position.
engine::Vec3 PressPoint(const engine::GameObject& object);
// True when a press at this screen point would go to `object`.
bool PressReaches(engine::Vec2 screen, const engine::GameObject& object);
// The point moved inside the screen.
engine::Vec2 ClampToScreen(engine::Vec2 screen);
// Where the finger goes so that `held`, which moves with the finger, lands on `target`.
std::optional<engine::Vec2> FingerGoal(engine::Vec2 finger, engine::Vec3 held, engine::Vec3 target);

}  // namespace autoplay
