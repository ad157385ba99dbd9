/*
 * Keeps the settings panel's language name, closes the panel and gives buttons a shared press
 * animation. OfPanelManager lets other components, such as the stars row, reach the panel without
 * a reference of their own.
 */
#include "ui/ui_settings_panel.h"

#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/services/localization.h"
#include "engine/tween/tween_animation.h"
#include "shell/panel_manager.h"
#include "ui/press_animation.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(UISettingsPanel)

void UISettingsPanel::Reflect(engine::TypeBuilder<UISettingsPanel>& t) {
    using C = UISettingsPanel;
    t.Field("closeButton", &C::closeButton)
        .Field("rateUsButton", &C::rateUsButton)
        .Field("currentLanguage", &C::currentLanguage)
        .Method("ClosePanel", &C::ClosePanel);
}

UISettingsPanel* UISettingsPanel::OfPanelManager() {
    shell::PanelManager* panels = shell::PanelManager::Instance();
    engine::GameObject* panel = panels ? panels->settingsPanel.Get() : nullptr;
    return panel ? panel->GetComponent<UISettingsPanel>() : nullptr;
}

void UISettingsPanel::OnActivate() {
    // Without the service the name taken earlier stays.
    if (engine::Localization* localization = engine::FindService<engine::Localization>())
        currentLanguage = localization->CurrentLanguageName();
}

void UISettingsPanel::ClosePanel() { gameObject()->SetActive(false); }

void UISettingsPanel::ButtonAnimation(engine::Button* button, std::function<void()> action, float speed,
                                      float scaleOffset) {
    // With no button the action does not run either.
    if (!button) return;
    engine::Transform* rect = button->transform();
    if (auto* own = button->GetComponent<engine::TweenAnimation>()) {
        own->Pause();
        // The paused tween may have left the button at another scale; the press starts from the
        // normal one.
        rect->SetLocalScale({1, 1, 1});
        engine::Ref<engine::TweenAnimation> replay(own);
        // The caller's action is moved into the new one and runs first. It may remove the button,
        // so the Ref is checked before Play.
        action = [action = std::move(action), replay] {
            if (action) action();
            if (replay) replay->Play();
        };
    }
    PlayPressAnimation(rect, speed, scaleOffset, std::move(action));
}

}  // namespace ui
