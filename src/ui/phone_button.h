#pragma once
// PhoneButton: an answer button of the parental gate. The button's click is wired in the scene to
// OnClick with the number the button offers; OnClick raises Click with it.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace ui {

class PhoneButton : public engine::Behaviour {
    DENTIST_COMPONENT(PhoneButton, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PhoneButton>& t);

    engine::Event<std::string> Click;

    using engine::Behaviour::OnClick;
    void OnClick(std::string symbol) { Click.Raise(symbol); }
};

}  // namespace ui
