#pragma once
// SelectByFinger: selects the FingerSelectable under a screen point (on the UI element hit, or on
// the topmost world collider hit, or an object above either). deselectWithFingers: selecting
// something deselects what this component had selected before; deselectWithNothing: a point that
// hits no selectable deselects everything this component selected. It selects at the fingers of
// `fingerDown` (a finger-down detector) when set, or wherever code calls SelectAtScreenPosition.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/finger.h"

namespace engine {

class FingerDownDetector;
class FingerSelectable;

class SelectByFinger : public Component {
    DENTIST_COMPONENT(SelectByFinger, Component)
public:
    static void Reflect(TypeBuilder<SelectByFinger>& t);
    ~SelectByFinger() override { OnDeactivate(); }

    bool deselectWithFingers = true;
    bool deselectWithNothing = false;
    Ref<FingerDownDetector> fingerDown;

    void SelectAtScreenPosition(const Finger& finger);
    // The same for a point without a finger (code, tests).
    void SelectScreenPoint(Vec2 screenPoint);
    void DeselectAll();

    // The selectable a press at this point would select, if any.
    static FingerSelectable* FindSelectable(Vec2 screenPoint);

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Select(FingerSelectable* target, int fingerIndex);
    std::vector<Ref<FingerSelectable>> mine_;
    Connection onFinger_;
};

}  // namespace engine
