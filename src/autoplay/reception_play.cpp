// The built-in player in the reception: it takes the front patient (tapping the accept button on
// odd visits, letting the auto-start bar fill on even ones), and, when the run asks for an outside
// link, opens it once through the settings panel or the privacy screen and the parental gate,
// whose sum it reads off the screen (the privacy policy opens as a page in the game, which it
// closes again).
#include <fmt/format.h>

#include "autoplay/auto_player.h"

#include "shell/player_data.h"
#include "autoplay/screen_points.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "reception/reception_manager.h"
#include "shell/panel_manager.h"
#include "shell/ui_privacy_policy_screen.h"
#include "ui/button_background_animation.h"
#include "ui/privacy_policy_link.h"
#include "ui/ui_captcha_popup.h"
#include "ui/ui_privacy_policy_page.h"
#include "ui/ui_settings_panel.h"
#include "ui/ui_stars_container.h"

namespace autoplay {
namespace {

// The sum a + b shown as "a+b=", or nothing while it is not shown whole.
std::optional<int> ShownSum(const std::string& text) {
    // For "3+4=" the plus is at 1, the parts are "3" and "4", and the result is 7. "3+4=7" gives
    // nothing, because the last character must be '='. That check also puts the '=' behind the
    // plus, so the length of the second part cannot drop below zero.
    const auto plus = text.find('+');
    if (plus == std::string::npos || text.empty() || text.back() != '=') return std::nullopt;
    auto a = ui::ParseAnswer(text.substr(0, plus));
    auto b = ui::ParseAnswer(text.substr(plus + 1, text.size() - plus - 2));
    if (!a || !b) return std::nullopt;
    return *a + *b;
}

ui::UICaptchaPopup* ShownGate() {
    // Popups may exist without being shown, so the first active one is taken.
    for (ui::UICaptchaPopup* gate : engine::GameObject::FindObjectsOfType<ui::UICaptchaPopup>())
        if (gate->gameObject()->activeInHierarchy()) return gate;
    return nullptr;
}

engine::Button* ButtonUnder(engine::Component* holder) {
    // A null holder gives null, so callers can pass a reference they have not checked.
    return holder ? holder->gameObject()->GetComponentInChildren<engine::Button>() : nullptr;
}

}  // namespace

// Works out the sum from the equation's text, then taps the first answer that fits. True means
// that a gate took up this frame, even when the run was stopped because no answer fitted.
bool AutoPlayer::PlayGate(PlayContext& context) {
    ui::UICaptchaPopup* gate = ShownGate();
    if (!gate) return false;
    const std::optional<int> sum = gate->equation ? ShownSum(gate->equation->GetText()) : std::nullopt;
    if (!sum) {
        // The gate shows the answer given until it closes.
        if (gate->equation && !gate->IsRightAnswer()) answeredWrong_ = true;
        doing_ = "waiting for the parental gate to close";
        return true;
    }
    // The wrong answer is wanted only until the gate has been seen showing one; the next sum is
    // then answered right.
    const bool wrong = options_.wrongAnswerFirst && !answeredWrong_;
    // An answer lacking its button, its "Number" child or a readable number is passed over.
    for (const auto& answer : gate->buttons) {
        engine::Button* button = answer ? answer->GetComponent<engine::Button>() : nullptr;
        engine::Transform* number = answer ? answer->transform()->Find("Number") : nullptr;
        auto* text = number ? number->gameObject()->GetComponent<engine::Text>() : nullptr;
        const std::optional<int> value = text ? ui::ParseAnswer(text->GetText()) : std::nullopt;
        // With a sum of 7, the right answer is the button showing 7, and the wrong one is the
        // first button showing anything else, such as 5. Both optionals hold a value by now, so
        // the comparison is between numbers.
        if (button && value && (value == sum) != wrong) {
            TapButton(button, fmt::format("the parental gate's {} answer {}", wrong ? "wrong" : "right", *value),
                      context);
            // The tap lands at the end of its gesture; the gate answers at once.
            if (!wrong) linkOpened_ = true;
            return true;
        }
    }
    // Ends the run at once with a reason that names the sum, rather than looking at the same
    // buttons until the level's time runs out.
    Stop(AutoplayOutcome::Status::Failed, fmt::format("autoplay: the parental gate offers no {} button for {}",
                                                      wrong ? "wrong" : "right", *sum));
    return true;
}

void AutoPlayer::PlayPrivacyScreen(shell::UiPrivacyPolicyScreen& privacy, PlayContext& context) {
    if (auto* page = engine::GameObject::FindObjectOfType<ui::UIPrivacyPolicyPage>()) {
        TapButton(page->closeButton.Get(), "the privacy policy's close button", context);
        return;
    }
    if (options_.openLink == OutsideLink::Privacy && !linkOpened_) {
        auto* link = privacy.gameObject()->GetComponentInChildren<ui::PrivacyPolicyLink>();
        const std::optional<engine::Vec2> at = link ? UiCentre(*link) : std::nullopt;
        if (at && !context.hand.isDown()) {
            context.hand.Tap(*at);
            doing_ = "tapping the privacy policy's link";
            return;
        }
    }
    TapButton(privacy.acceptButton.Get(), "the privacy screen's accept button", context);
}

void AutoPlayer::PlayReception(reception::ReceptionManager& reception, PlayContext& context) {
    if (options_.levels && outcome_.levelsWon >= *options_.levels) {
        Stop(AutoplayOutcome::Status::Done);
        return;
    }
    const bool wantsLink = options_.openLink == OutsideLink::Store || options_.openLink == OutsideLink::Mail;
    ui::UISettingsPanel* settings = ui::UISettingsPanel::OfPanelManager();
    if ((wantsLink && !linkOpened_) || (settings && settings->gameObject()->activeInHierarchy())) {
        OpenLinkFromSettings(reception, context);
        return;
    }
    if (reception.charactersSequence.empty()) {
        Stop(AutoplayOutcome::Status::Failed, "autoplay: the reception has no patients, so no level can start");
        return;
    }
    if (reception.isGameStarting()) {
        doing_ = "waiting for the office to load";
        return;
    }
    if (outcome_.levelsWon % 2 == 1) {
        doing_ = "waiting for the reception's auto-start bar";
        return;
    }
    TapButton(reception.acceptCharacterButton.Get(), "the reception's accept button", context);
}

void AutoPlayer::OpenLinkFromSettings(reception::ReceptionManager& reception, PlayContext& context) {
    ui::UISettingsPanel* settings = ui::UISettingsPanel::OfPanelManager();
    if (!settings) {
        Stop(AutoplayOutcome::Status::Failed, "autoplay: the reception has no settings panel to open a link from");
        return;
    }
    // Once rated, the rate-us block shows only its thanks: a player has no way left to the store
    // page or the mail.
    if (!linkOpened_ && shell::PlayerData::Instance()->appRated->Value()) {
        Stop(AutoplayOutcome::Status::Failed,
             fmt::format("autoplay: --open-link {}: the game has been rated, and the rate-us block then shows only its "
                         "thanks, so no {} link is left to open",
                         options_.openLink == OutsideLink::Store ? "store" : "mail",
                         options_.openLink == OutsideLink::Store ? "store" : "mail"));
        return;
    }
    if (settings->gameObject()->activeInHierarchy()) {
        if (linkOpened_) {
            TapButton(settings->CloseButton(), "the settings panel's close button", context);
            return;
        }
        const int stars = options_.openLink == OutsideLink::Store ? 5 : 3;
        auto* row = settings->gameObject()->GetComponentInChildren<ui::UIStarsContainer>();
        if (row && row->SelectedStarsCount != stars &&
            static_cast<int>(row->starImages.size()) >= stars) {
            TapButton(ButtonUnder(row->starImages[static_cast<std::size_t>(stars - 1)].Get()),
                      fmt::format("star {} of the rate-us block", stars), context);
            return;
        }
        TapButton(settings->RateUsButton(), "the rate-us button", context);
        return;
    }
    // The settings button slides out its background, which carries the button that opens the panel.
    auto* slide = reception.settingsButton ? reception.settingsButton->GetComponent<ui::ButtonBackgroundAnimation>()
                                           : nullptr;
    engine::Button* open = slide && slide->ButtonBackground() ? ButtonUnder(slide->ButtonBackground()) : nullptr;
    if (open && UiCentre(*open) && PressReaches(*UiCentre(*open), *open->gameObject())) {
        TapButton(open, "the button that opens the settings panel", context);
        return;
    }
    TapButton(reception.settingsButton.Get(), "the reception's settings button", context);
}

}  // namespace autoplay
