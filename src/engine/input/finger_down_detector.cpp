#include "engine/input/finger_down_detector.h"

#include "engine/input/gestures.h"
#include "engine/input/pointer_input.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(FingerDownDetector)

void FingerDownDetector::Reflect(TypeBuilder<FingerDownDetector>& t) {
    t.Field("ignoreStartedOverGui", &FingerDownDetector::ignoreStartedOverGui)
        .Field("worldPlaneZ", &FingerDownDetector::worldPlaneZ)
        .Field("onScreenPosition", &FingerDownDetector::onScreenPosition)
        .Field("onWorldPosition", &FingerDownDetector::onWorldPosition);
}

FingerDownDetector::~FingerDownDetector() {
    if (Engine* e = Engine::Current())
        if (auto* input = e->FindModule<PointerInput>()) input->gestures().fingerDownDetectors().Remove(this);
}

void FingerDownDetector::Activated() {
    Component::Activated();
    if (active()) PointerInput::Get().gestures().fingerDownDetectors().Add(this);
}

void FingerDownDetector::Deactivated() {
    Component::Deactivated();
    if (!active()) PointerInput::Get().gestures().fingerDownDetectors().Remove(this);
}

void FingerDownDetector::Report(const Finger& finger) {
    if (ignoreStartedOverGui && finger.startedOverGui) return;
    onFinger.Raise(finger);
    onScreenPosition.Invoke(finger.screenPosition);
    onWorldPosition.Invoke(finger.GetWorldPosition(worldPlaneZ));
}

}  // namespace engine
