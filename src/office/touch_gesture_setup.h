#pragma once
// The touch-gesture pieces a draggable office object needs: the shared detector, finger-down and
// select-by-finger objects (made once per owner class, kept in that class's statics), and the
// object's own drag-translate and finger-selectable, the drag requiring the selectable.
#include <initializer_list>

#include "engine/core/game_object.h"

namespace engine {
class Component;
class DragTranslate;
class FingerDownDetector;
class FingerSelectable;
class SelectByFinger;
class TouchDetector;
}  // namespace engine

namespace office {

// Touches that start over UI on these layers do not reach the world (world tools and presents).
constexpr int kWorldTouchUiLayerMask = 1 << 0;

// Makes whichever of the three shared objects is missing (swipe threshold 50, record threshold 5,
// record limit 0; every finger that goes down selects what lies under it). Dragging UI elements
// passes a mask of 0, so touches over UI still count.
void EnsureSharedTouchObjects(engine::Ref<engine::TouchDetector>& touchDetector,
                              engine::Ref<engine::SelectByFinger>& selectByFinger,
                              engine::Ref<engine::FingerDownDetector>& fingerDown,
                              int uiLayerMask = kWorldTouchUiLayerMask);

// Finds or adds the object's drag-translate and finger-selectable.
void EnsureDragComponents(engine::GameObject* object, engine::Ref<engine::DragTranslate>& dragTranslate,
                          engine::Ref<engine::FingerSelectable>& selectable);

// Switches the given components on or off, skipping the missing ones.
void SetComponentsEnabled(std::initializer_list<engine::Component*> components, bool enabled);

}  // namespace office
