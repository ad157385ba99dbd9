#pragma once
// Gestures: the touch-gesture layer. It keeps one Finger per pointer and, each frame after the
// pointer hooks: lets finger-down detectors report new fingers (a select-by-finger connected to
// one selects what the finger hits), moves drag-translate objects with their fingers, and
// deselects the selectables whose finger went up.
#include <vector>

#include "engine/core/object.h"
#include "engine/input/finger.h"
#include "engine/core/component_list.h"

namespace engine {

struct Pointer;
class TouchDetector;
class FingerDownDetector;
class FingerSelectable;
class DragTranslate;

class Gestures {
public:
    void Update(const std::vector<Pointer>& pointers);

    // Fingers touching now or lifted this frame.
    const std::vector<Finger>& fingers() const { return fingers_; }
    const Finger* FindFinger(int index) const;
    // The mean screen movement of the touching fingers this frame.
    Vec2 ScreenDelta() const;

    ComponentList<TouchDetector>& detectors() { return detectors_; }
    ComponentList<FingerDownDetector>& fingerDownDetectors() { return fingerDown_; }
    ComponentList<DragTranslate>& dragTranslates() { return drags_; }
    // Selected selectables, whether or not they are enabled now (so a finger's release still reaches them).
    std::vector<Ref<FingerSelectable>>& selected() { return selected_; }

private:
    void UpdateFingers(const std::vector<Pointer>& pointers);
    std::vector<Finger> fingers_;
    ComponentList<TouchDetector> detectors_;
    ComponentList<FingerDownDetector> fingerDown_;
    ComponentList<DragTranslate> drags_;
    std::vector<Ref<FingerSelectable>> selected_;
};

}  // namespace engine
