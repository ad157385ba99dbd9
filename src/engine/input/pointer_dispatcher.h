#pragma once
// PointerDispatcher: turns pointers into the pointer hooks of behaviours. A press goes to what the
// pointer hits: a UI raycast target first (the hook goes to the nearest object, from the graphic's
// up, that has enabled behaviours), so UI keeps presses from the world beneath it; else the topmost
// world collider (its object's behaviours). Then OnDrag every later frame while held, OnRelease on
// the frame it goes up, and OnClick after it when released over the object it was pressed on.
#include <map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

struct Pointer;

struct PointerTarget {
    GameObject* object = nullptr;  // who gets the hooks (null: nothing, or a UI element without handlers)
    bool ui = false;               // the UI took the point
    Vec3 worldPosition;
};

class PointerDispatcher {
public:
    // What a press at this screen point would reach.
    static PointerTarget HitTest(Vec2 screenPoint);
    void Dispatch(const std::vector<Pointer>& pointers);
    // The object pointer `id` is holding down, if any.
    GameObject* PressedObject(int id) const;

private:
    struct Press {
        Ref<GameObject> object;
        bool ui = false;
    };
    std::map<int, Press> presses_;
};

}  // namespace engine
