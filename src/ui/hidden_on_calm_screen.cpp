/*
 * Switches its object off on activation under the calm-screen option; a later change of the option
 * takes effect at the next activation.
 */
#include "ui/hidden_on_calm_screen.h"

#include "shell/accessibility.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(HiddenOnCalmScreen)

void HiddenOnCalmScreen::OnActivate() {
    if (shell::Accessibility::Is(shell::AccessOption::CalmScreen)) gameObject()->SetActive(false);
}

}  // namespace ui
