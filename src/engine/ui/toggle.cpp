/*
 * Stores an on/off state and shows it by enabling or disabling a graphic. Clicks go through
 * SetIsOn, which updates the graphic before it raises the event. Activation shows the stored state
 * without an event.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Toggle)

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn_)
        .Field("graphic", &Toggle::graphic)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::OnActivate() {
    Selectable::OnActivate();
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowState();
}

void Toggle::SetIsOn(bool value) {
    // Setting the current value again doesn't reach the listeners.
    if (value == isOn_) return;
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(isOn_);
}

void Toggle::OnClick(const PointerEvent&) {
    if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace engine
