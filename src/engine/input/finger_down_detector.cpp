/*
 * Passes a finger on to code listeners and then to scene events. Gestures::Update calls Report for
 * the fingers that went down this frame, on the detectors in the list that ActiveList returns.
 */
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

ComponentList<FingerDownDetector>* FingerDownDetector::ActiveList(bool make) {
    PointerInput* module = CurrentModule<PointerInput>(make);
    return module ? &module->gestures().fingerDownDetectors() : nullptr;
}

void FingerDownDetector::Report(const Finger& finger) {
    if (ignoreStartedOverGui && finger.startedOverGui) return;
    onFinger.Raise(finger);
    onScreenPosition.Invoke(finger.screenPosition);
    // No camera is passed, so the main one is used; without a main camera the event gets the raw
    // screen position.
    onWorldPosition.Invoke(finger.GetWorldPosition(worldPlaneZ));
}

}  // namespace engine
