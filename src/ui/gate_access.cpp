#include "ui/gate_access.h"

#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "shell/panel_manager.h"
#include "ui/ui_captcha_popup.h"

namespace ui {

shell::ParentalGate* GateAccess::Get(const engine::Component& asker,
                                const std::shared_ptr<engine::Template>& captchaTemplate) {
    if (shell::PanelManager* panels = shell::PanelManager::Instance()) return panels->captchaPanel.Get();
    // One copy serves every request; a new copy opens as it is made, drawing its sum then.
    if (!ownGate_ && captchaTemplate)
        if (engine::GameObject* copy = engine::Instantiate(*captchaTemplate, asker.transform()->parent()))
            ownGate_ = copy->GetComponent<UICaptchaPopup>();
    if (!ownGate_) engine::Log::Warning("{} on {}: no parental gate; the link stays closed", asker.GetType().name, asker.name());
    return ownGate_.Get();
}

}  // namespace ui
