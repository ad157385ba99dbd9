/*
 * Shows the picked count on the star images and keeps it in SelectedStarsCount, while the settings
 * panel's rate button is switched along with it through OfPanelManager.
 */
#include "ui/ui_stars_container.h"

#include "ui/ui_settings_panel.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(UIStarsContainer)

void UIStarsContainer::Reflect(engine::TypeBuilder<UIStarsContainer>& t) {
    using C = UIStarsContainer;
    t.Field("starImages", &C::starImages)
        .Field("activeStarSprite", &C::activeStarSprite)
        .Field("disabledStarSprite", &C::disabledStarSprite)
        .Method("SelectStarsCount", &C::SelectStarsCount);
}

namespace {
void SetRateButtonInteractable(bool interactable) {
    if (UISettingsPanel* panel = UISettingsPanel::OfPanelManager())
        if (engine::Button* rate = panel->RateUsButton()) rate->SetInteractable(interactable);
}
}  // namespace

void UIStarsContainer::OnActivate() {
    // The order matters: SelectStarsCount enables the rate button even for a count of 0, so
    // disabling must come second.
    SelectStarsCount(0);
    SetRateButtonInteractable(false);
}

void UIStarsContainer::SelectStarsCount(int starNumber) {
    for (std::size_t i = 0; i < starImages.size(); ++i) {
        engine::Image* star = starImages[i].Get();
        if (!star) continue;
        // With starNumber 3, indices 0, 1 and 2 are lit and the rest are not.
        star->sprite = static_cast<int>(i) < starNumber ? activeStarSprite : disabledStarSprite;
        SetRateButtonInteractable(true);
    }
    SelectedStarsCount = starNumber;
}

}  // namespace ui
