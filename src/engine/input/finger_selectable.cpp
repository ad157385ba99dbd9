/*
 * Holds the selected state and mirrors it in the gesture layer's selected list, which
 * Gestures::Update reads to deselect when the finger lifts.
 */
#include "engine/input/finger_selectable.h"

#include "engine/input/gestures.h"
#include "engine/input/pointer_input.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(FingerSelectable)

void FingerSelectable::Reflect(TypeBuilder<FingerSelectable>& t) {
    t.Field("deselectOnUp", &FingerSelectable::deselectOnUp)
        .Field("onSelected", &FingerSelectable::onSelected)
        .Field("onDeselected", &FingerSelectable::onDeselected)
        .Method("Select", &FingerSelectable::Select)
        .Method("Deselect", &FingerSelectable::Deselect);
}

void FingerSelectable::Select(int fingerIndex) {
    if (selected_ && finger_ == fingerIndex) return;
    bool was = selected_;
    selected_ = true;
    finger_ = fingerIndex;
    // Another finger only takes over the selection: no second list entry and no event.
    if (was) return;
    PointerInput::Get().gestures().selected().emplace_back(this);
    onSelected.Invoke();
}

void FingerSelectable::Deselect() {
    if (!selected_) return;
    // State and list change before the event, so a handler already sees the object as deselected.
    selected_ = false;
    finger_ = -1;
    std::erase(PointerInput::Get().gestures().selected(), Ref<FingerSelectable>(this));
    onDeselected.Invoke();
}

}  // namespace engine
