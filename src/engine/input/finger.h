#pragma once
// Finger: one pointer as the touch-gesture components see it (the mouse counts as finger 0).
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Camera;

struct FingerSnapshot {
    float age;  // the finger's age when recorded
    Vec2 screenPosition;
};

struct Finger {
    int index = 0;
    Vec2 screenPosition, lastScreenPosition, startScreenPosition;
    bool down = false;  // went down this frame
    bool up = false;    // went up this frame
    bool set = false;   // touching
    float age = 0;      // seconds since it went down
    bool startedOverGui = false;
    bool swipe = false;  // went up after a quick move of the swipe threshold or more
    std::vector<FingerSnapshot> snapshots;

    Vec2 screenDelta() const { return screenPosition - lastScreenPosition; }
    // The finger's point in the world on the plane z = planeZ, through a camera (null: the main one).
    Vec3 GetWorldPosition(float planeZ = 0, const Camera* camera = nullptr) const;
    // Screen movement over the last `seconds` of recorded positions.
    Vec2 SwipeDelta(float seconds) const;
};

}  // namespace engine
