#pragma once
// DragTranslate: moves its object with the finger. With a requiredSelectable it moves only while
// that selectable is selected, with the finger that selected it (or every finger when selected
// from code); without one, with every touching finger (their mean movement). World objects move
// in world space on their own depth plane through `camera` (null: the main camera); UI elements
// move with the finger across the screen.
#include "engine/core/component.h"

namespace engine {

class Camera;
class FingerSelectable;

class DragTranslate : public Component {
    DENTIST_COMPONENT(DragTranslate, Component)
public:
    static void Reflect(TypeBuilder<DragTranslate>& t);
    ~DragTranslate() override;

    Ref<FingerSelectable> requiredSelectable;
    Ref<Camera> camera;
    bool ignoreStartedOverGui = true;

    // Moves by this frame's finger movement (the gesture layer calls it each frame).
    void Translate();

protected:
    void Activated() override;
    void Deactivated() override;
};

}  // namespace engine
