/*
 * Connects a settings switch to one accessibility option, chosen by name. Option translates the
 * name for both ChangeOption and UpdateView; a click runs ChangeOption, directly or after the
 * panel's animation, and UpdateView then reads the state back to pick the look.
 */
#include "ui/access_option_button.h"

#include "engine/core/log.h"
#include "ui/ui_settings_panel.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(AccessOptionButton)

void AccessOptionButton::Reflect(engine::TypeBuilder<AccessOptionButton>& t) {
    using C = AccessOptionButton;
    t.Field("option", &C::option)
        .Field("button", &C::button)
        .Field("onObject", &C::onObject)
        .Field("offObject", &C::offObject)
        .Method("ChangeOption", &C::ChangeOption)
        .Method("UpdateView", &C::UpdateView);
}

// On failure out is left unset, so callers must check the result before reading it.
bool AccessOptionButton::Option(shell::AccessOption& out) const {
    static const std::pair<const char*, shell::AccessOption> names[] = {
        {"SteadyHands", shell::AccessOption::SteadyHands},
        {"CalmScreen", shell::AccessOption::CalmScreen},
        {"LeftHand", shell::AccessOption::LeftHand},
    };
    for (const auto& [name, value] : names)
        if (option == name) {
            out = value;
            return true;
        }
    engine::Log::Warning("AccessOptionButton on {}: no play option '{}'", gameObject()->name(), option);
    return false;
}

void AccessOptionButton::OnActivate() {
    UpdateView();
    engine::Button* target = button.Get();
    if (!target) return;
    engine::Ref<AccessOptionButton> self(this);
    click_ = target->onClick.Connect([self] {
        // Looked up at click time; without a panel the option changes at once, with no animation.
        UISettingsPanel* panel = UISettingsPanel::OfPanelManager();
        if (!self) return;
        if (!panel) return self->ChangeOption();
        // The reference is checked again here because the switch may be destroyed while the
        // animation runs.
        panel->ButtonAnimation(self->button.Get(), [self] { if (self) self->ChangeOption(); }, 0.1f, 0.2f);
    });
}

void AccessOptionButton::OnDeactivate() { click_.Disconnect(); }

void AccessOptionButton::ChangeOption() {
    shell::AccessOption which;
    if (!Option(which)) return;
    shell::Accessibility::Choose(which, !shell::Accessibility::Is(which));
    UpdateView();
}

void AccessOptionButton::UpdateView() {
    shell::AccessOption which;
    // The order matters: an unknown name stops the test before the unset value is read, and the
    // switch shows its off look.
    const bool on = Option(which) && shell::Accessibility::Is(which);
    if (onObject) onObject->SetActive(on);
    if (offObject) offObject->SetActive(!on);
}

}  // namespace ui
