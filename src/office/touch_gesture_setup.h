#pragma once
// The touch-gesture pieces a draggable office object needs: the shared detector, finger-down and
// select-by-finger objects (one set per owner class and engine, in TouchGestures), and the
// object's own drag-translate and finger-selectable, the drag requiring the selectable.
#include <initializer_list>
#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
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

// The touch objects every object of one owner class shares. They live in the scene that was
// active when they were made, so they are made again after that scene unloads.
struct SharedTouch {
    engine::Ref<engine::TouchDetector> touchDetector;
    engine::Ref<engine::SelectByFinger> selectByFinger;
    engine::Ref<engine::FingerDownDetector> fingerDown;
};

// The engine's shared touch objects, one set per owner class.
class TouchGestures : public engine::EngineModule {
public:
    explicit TouchGestures(engine::Engine&) {}

    // The current engine's set of `Owner`.
    template <typename Owner>
    static SharedTouch& Of() {
        return engine::CurrentModule<TouchGestures>(true)->sets_[std::type_index(typeid(Owner))];
    }

private:
    std::unordered_map<std::type_index, SharedTouch> sets_;
};

// Makes whichever of the three shared objects is missing (swipe threshold 50, record threshold 5,
// record limit 0; every finger that goes down selects what lies under it). Dragging UI elements
// passes a mask of 0, so touches over UI still count.
void EnsureSharedTouchObjects(SharedTouch& shared, int uiLayerMask = kWorldTouchUiLayerMask);

// Finds or adds the object's drag-translate and finger-selectable.
void EnsureDragComponents(engine::GameObject* object, engine::Ref<engine::DragTranslate>& dragTranslate,
                          engine::Ref<engine::FingerSelectable>& selectable);

// Switches the given components on or off, skipping the missing ones.
void SetComponentsEnabled(std::initializer_list<engine::Component*> components, bool enabled);

}  // namespace office
