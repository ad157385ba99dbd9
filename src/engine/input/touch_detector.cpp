/*
 * Answers the static touch queries from the gesture layer that the pointer input module owns. The
 * detector components only carry settings, and the front one of the active list is the one read.
 */
#include "engine/input/touch_detector.h"

#include "engine/input/gestures.h"
#include "engine/input/pointer_input.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(TouchDetector)

void TouchDetector::Reflect(TypeBuilder<TouchDetector>& t) {
    t.Field("swipeThreshold", &TouchDetector::swipeThreshold)
        .Field("tapThreshold", &TouchDetector::tapThreshold)
        .Field("recordThreshold", &TouchDetector::recordThreshold)
        .Field("recordLimit", &TouchDetector::recordLimit)
        .Field("uiLayerMask", &TouchDetector::uiLayerMask);
}

// Null when CurrentModule gives no module, so the result needs a check.
ComponentList<TouchDetector>* TouchDetector::ActiveList(bool make) {
    PointerInput* module = CurrentModule<PointerInput>(make);
    return module ? &module->gestures().detectors() : nullptr;
}

TouchSettings TouchDetector::Settings() {
    auto& list = PointerInput::Get().gestures().detectors();
    // These defaults come from TouchSettings, which repeats the component's own initial values;
    // change both together to keep them equal.
    if (list.empty()) return {};
    const TouchDetector* d = list.items().front();
    return {d->swipeThreshold, d->tapThreshold, d->recordThreshold, d->recordLimit, d->uiLayerMask};
}

const std::vector<Finger>& TouchDetector::Fingers() { return PointerInput::Get().gestures().fingers(); }

Vec2 TouchDetector::GetScreenDelta() { return PointerInput::Get().gestures().ScreenDelta(); }

}  // namespace engine
