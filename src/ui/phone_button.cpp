/*
 * Registers the answer button and makes its click handler callable by name.
 */
#include "ui/phone_button.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(PhoneButton)

void PhoneButton::Reflect(engine::TypeBuilder<PhoneButton>& t) {
    // The base class's OnClick is visible too, so the cast picks the string overload.
    t.Method("OnClick", static_cast<void (PhoneButton::*)(std::string)>(&PhoneButton::OnClick));
}

}  // namespace ui
