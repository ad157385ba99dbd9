/*
 * Sends a click to the parental gate and leaves showing the policy page to the gate's callback.
 */
#include "ui/privacy_policy_link.h"

#include "engine/core/transform.h"
#include "shell/parental_gate.h"
#include "ui/ui_privacy_policy_page.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(PrivacyPolicyLink)

void PrivacyPolicyLink::Reflect(engine::TypeBuilder<PrivacyPolicyLink>& t) {
    t.Field("captchaTemplate", &PrivacyPolicyLink::captchaTemplate);
}

void PrivacyPolicyLink::OnClick(const engine::PointerEvent&) {
    shell::ParentalGate* gate = gate_.Get(*this, captchaTemplate);
    if (!gate) return;
    // The answer comes later, when the label may already be destroyed; the Ref notices that, where
    // a captured this would dangle.
    engine::Ref<PrivacyPolicyLink> self(this);
    gate->ShowCaptcha([self] {
        if (self) UIPrivacyPolicyPage::Show(self->transform());
    });
}

}  // namespace ui
