#pragma once
// PrivacyPolicyLink: a label that opens the privacy policy inside the game. A click opens the
// parental gate (GateAccess: the PanelManager's, or a copy of captchaTemplate where there is
// none); after the right answer the policy page is shown over the label's screen.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "ui/gate_access.h"

namespace ui {

class PrivacyPolicyLink : public engine::Behaviour {
    DENTIST_COMPONENT(PrivacyPolicyLink, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PrivacyPolicyLink>& t);

    std::shared_ptr<engine::Template> captchaTemplate;

    void OnClick(const engine::PointerEvent& e) override;

private:
    GateAccess gate_;
};

}  // namespace ui
