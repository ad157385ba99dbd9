#pragma once
// FingerDownDetector: reports every finger that goes down: onFinger (for code, e.g. a
// select-by-finger's SelectAtScreenPosition), onScreenPosition, and onWorldPosition (the finger's
// point on the plane z = worldPlaneZ through the main camera). Fingers that started over the UI
// are left out with ignoreStartedOverGui.
#include "engine/core/event.h"
#include "engine/core/scene_event.h"
#include "engine/input/finger.h"

namespace engine {

class FingerDownDetector : public Component {
    DENTIST_COMPONENT(FingerDownDetector, Component)
public:
    static void Reflect(TypeBuilder<FingerDownDetector>& t);
    ~FingerDownDetector() override;

    bool ignoreStartedOverGui = true;
    float worldPlaneZ = 0;
    Event<const Finger&> onFinger;
    SceneEvent<Vec2> onScreenPosition;
    SceneEvent<Vec3> onWorldPosition;

    void Report(const Finger& finger);

protected:
    void Activated() override;
    void Deactivated() override;
};

}  // namespace engine
