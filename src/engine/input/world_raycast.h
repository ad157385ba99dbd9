#pragma once
// World hits under a screen point, topmost first: by the sorting of the object's renderer (its own,
// else the first in its children; none counts as below every sorting layer), then by depth
// (nearer the camera first).
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;
class Collider;

struct WorldHit {
    Collider* collider = nullptr;
    Vec3 point;        // where the view ray meets the shape
    float depth = 0;   // distance from the camera
    int sortingLayer = -1;
    int sortingOrder = 0;
};

std::vector<WorldHit> RaycastWorld(Vec2 screenPoint, const Camera& camera);

}  // namespace engine
