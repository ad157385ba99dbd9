#pragma once
// FingerSelectable: makes its object selectable by a finger (through a select-by-finger). It stays
// selected until that finger lifts (with deselectOnUp) or it is deselected from code;
// onSelected / onDeselected report the changes.
#include "engine/core/scene_event.h"

namespace engine {

class FingerSelectable : public Component {
    DENTIST_COMPONENT(FingerSelectable, Component)
public:
    static void Reflect(TypeBuilder<FingerSelectable>& t);

    bool deselectOnUp = true;
    SceneEvent<> onSelected;
    SceneEvent<> onDeselected;

    bool isSelected() const { return selected_; }
    // The index of the finger that selected it (-1: none, or selected from code).
    int selectingFinger() const { return finger_; }
    void Select(int fingerIndex = -1);
    void Deselect();

private:
    bool selected_ = false;
    int finger_ = -1;
};

}  // namespace engine
