#pragma once
// DragTranslate: moves its object with the finger. With a requiredSelectable it moves only while
// that selectable is selected, with the finger that selected it (or every finger when selected
// from code); without one, with every touching finger (their mean movement). World objects move
// in world space on their own depth plane through `camera` (null: the main camera); UI elements
// move with the finger across the screen.
#include "engine/core/listed_while_active.h"

namespace engine {

class Camera;
class FingerSelectable;

class DragTranslate : public ListedWhileActive<DragTranslate> {
    DENTIST_COMPONENT(DragTranslate, ListedWhileActive<DragTranslate>)
public:
    static void Reflect(TypeBuilder<DragTranslate>& t);
    // The list of active ones in the current engine (see ListedWhileActive).
    static ComponentList<DragTranslate>* ActiveList(bool make);

    Ref<FingerSelectable> requiredSelectable;
    Ref<Camera> camera;
    bool ignoreStartedOverGui = true;

    // Moves by this frame's finger movement (the gesture layer calls it each frame).
    void Translate();
};

}  // namespace engine
