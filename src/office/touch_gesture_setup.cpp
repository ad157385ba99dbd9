/*
 * Builds the objects and components that turn finger input into selecting and dragging. A finger
 * going down reaches the shared detector, whose handler asks the shared selector to pick what lies
 * there; the object's drag component then depends on its selectable. Both set-up functions fill
 * only empty references, so they can be called repeatedly.
 */
#include "office/touch_gesture_setup.h"

#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"

namespace office {

void EnsureSharedTouchObjects(SharedTouch& shared, int uiLayerMask) {
    if (!shared.touchDetector) {
        auto* detector = engine::GameObject::Create("TouchDetector")->AddComponent<engine::TouchDetector>();
        detector->swipeThreshold = 50;
        detector->recordThreshold = 5;
        detector->recordLimit = 0;
        detector->uiLayerMask = uiLayerMask;
        shared.touchDetector = detector;
    }
    if (!shared.selectByFinger) {
        auto* select = engine::GameObject::Create("SelectByFinger")->AddComponent<engine::SelectByFinger>();
        select->deselectWithFingers = true;
        select->deselectWithNothing = false;
        shared.selectByFinger = select;
    }
    if (!shared.fingerDown) {
        auto* detector = engine::GameObject::Create("FingerDown")->AddComponent<engine::FingerDownDetector>();
        // The selector is made above, before this copy is taken, and the handler tests the copy
        // because the selector may be destroyed first.
        engine::Ref<engine::SelectByFinger> select = shared.selectByFinger;
        detector->onFinger.Subscribe([select](const engine::Finger& finger) {
            if (select) select->SelectAtScreenPosition(finger);
        });
        shared.fingerDown = detector;
    }
}

void EnsureDragComponents(engine::GameObject* object, engine::Ref<engine::DragTranslate>& dragTranslate,
                          engine::Ref<engine::FingerSelectable>& selectable) {
    // A component already on the object is reused, so a second one is not added beside it.
    if (!dragTranslate) {
        dragTranslate = object->GetComponent<engine::DragTranslate>();
        if (!dragTranslate) dragTranslate = object->AddComponent<engine::DragTranslate>();
    }
    if (!selectable) {
        selectable = object->GetComponent<engine::FingerSelectable>();
        if (!selectable) selectable = object->AddComponent<engine::FingerSelectable>();
    }
    // Set on each call, so a drag component that was already there is tied to this selectable too.
    dragTranslate->requiredSelectable = selectable;
}

void SetComponentsEnabled(std::initializer_list<engine::Component*> components, bool enabled) {
    for (engine::Component* component : components)
        if (component) component->SetEnabled(enabled);
}

}  // namespace office
