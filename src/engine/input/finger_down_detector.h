#pragma once
// FingerDownDetector: reports every finger that goes down: onFinger (for code, e.g. a
// select-by-finger's SelectAtScreenPosition), onScreenPosition, and onWorldPosition (the finger's
// point on the plane z = worldPlaneZ through the main camera). Fingers that started over the UI
// are left out with ignoreStartedOverGui.
#include "engine/core/listed_while_active.h"
#include "engine/core/event.h"
#include "engine/core/scene_event.h"
#include "engine/input/finger.h"

namespace engine {

class FingerDownDetector : public ListedWhileActive<FingerDownDetector> {
    DENTIST_COMPONENT(FingerDownDetector, ListedWhileActive<FingerDownDetector>)
public:
    static void Reflect(TypeBuilder<FingerDownDetector>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<FingerDownDetector>* ActiveList(bool make);

    bool ignoreStartedOverGui = true;
    float worldPlaneZ = 0;
    Event<const Finger&> onFinger;
    SceneEvent<Vec2> onScreenPosition;
    SceneEvent<Vec3> onWorldPosition;

    void Report(const Finger& finger);
};

}  // namespace engine
