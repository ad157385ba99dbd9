#pragma once
// TouchDetector: switches the touch-gesture layer's finger tracking settings. The first active
// detector's values apply: a finger moving more than swipeThreshold pixels within tapThreshold
// seconds before it lifts counts as a swipe; positions are recorded every recordThreshold pixels
// of movement, for the last recordLimit seconds (0 = the whole touch); a finger starting on a UI
// raycast target whose object's layer is in uiLayerMask counts as started over the UI (the
// gesture components ignore it).
#include "engine/core/listed_while_active.h"
#include "engine/input/finger.h"

namespace engine {

struct TouchSettings {
    float swipeThreshold = 50;
    float tapThreshold = 0.2f;
    float recordThreshold = 5;
    float recordLimit = 0;
    int uiLayerMask = ~0;
};

class TouchDetector : public ListedWhileActive<TouchDetector> {
    DENTIST_COMPONENT(TouchDetector, ListedWhileActive<TouchDetector>)
public:
    static void Reflect(TypeBuilder<TouchDetector>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<TouchDetector>* ActiveList(bool make);

    float swipeThreshold = 50;
    float tapThreshold = 0.2f;
    float recordThreshold = 5;
    float recordLimit = 0;
    int uiLayerMask = ~0;

    // The settings in force (the first active detector, or the defaults).
    static TouchSettings Settings();
    // Fingers touching now or lifted this frame.
    static const std::vector<Finger>& Fingers();
    // The mean screen movement of the touching fingers this frame.
    static Vec2 GetScreenDelta();
};

}  // namespace engine
