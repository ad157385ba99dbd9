/*
 * Decides where a rating leads. OpenRateUsURL waits for the parental gate, whose callback runs
 * OpenUrl; that opens the store or a mail depending on the star count and ends in GiveThanks,
 * which saves appRated. OnStart reads the same record, so a player who has rated goes straight to
 * the thanks.
 */
#include "ui/ui_rate_us.h"

#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/services/url_opener.h"
#include "shell/panel_manager.h"
#include "shell/parental_gate.h"
#include "shell/player_data.h"
#include "ui/ui_stars_container.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(UIRateUS)

void UIRateUS::Reflect(engine::TypeBuilder<UIRateUS>& t) {
    using C = UIRateUS;
    t.Field("starsContainer", &C::starsContainer)
        .Field("rateUsButton", &C::rateUsButton)
        .Field("gratitude", &C::gratitude)
        .Field("applicationUrl", &C::applicationUrl)
        .Field("email", &C::email)
        .Field("subject", &C::subject)
        .Method("OpenRateUsURL", &C::OpenRateUsURL)
        .Method("GiveThanks", &C::GiveThanks);
}

void UIRateUS::OnCreate() {
    const engine::ProjectSettings& project = engine::ProjectSettings::Current();
    if (applicationUrl.empty()) applicationUrl = project.storeUrl;
    if (email.empty()) email = project.supportMail;
    if (subject.empty()) subject = project.supportSubject;
}

void UIRateUS::OnStart() {
    if (shell::PlayerData::Instance()->appRated->Value()) GiveThanks();
}

void UIRateUS::OpenRateUsURL() {
    shell::PanelManager* panels = shell::PanelManager::Instance();
    shell::ParentalGate* gate = panels ? panels->captchaPanel.Get() : nullptr;
    if (!gate) {
        engine::Log::Warning("UIRateUS: no parental gate; nothing opens");
        return;
    }
    // The answer comes later, when this component may be gone, so the callback holds a Ref and
    // checks it instead of keeping a bare this.
    engine::Ref<UIRateUS> self(this);
    gate->ShowCaptcha([self] {
        if (self) self->OpenUrl();
    });
}

void UIRateUS::OpenUrl() {
    if (applicationUrl.empty()) {
        engine::Log::Warning("Application URL is NULL or Empty");
        return;
    }
    // Without a UIStarsContainer the count is unknown and the mail is chosen. 4 stars fail the
    // test and lead to the mail, 5 lead to the store.
    const UIStarsContainer* stars = starsContainer ? starsContainer->GetComponent<UIStarsContainer>() : nullptr;
    if (stars && stars->SelectedStarsCount > 4) engine::UrlOpener::Open(applicationUrl);
    else engine::UrlOpener::Open("mailto:" + email + "?subject=" + MyEscapeURL(subject));
    GiveThanks();
}

// Form escaping writes a blank as +, which a mail subject would show literally. For example "a b"
// becomes "a+b" and then "a%20b".
std::string UIRateUS::MyEscapeURL(const std::string& url) {
    std::string escaped = engine::UrlOpener::EscapeForm(url);
    std::string out;
    for (char c : escaped) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

// Runs again at each start once the player has rated, so it must bear repetition: it writes the
// same value and sets the same visibility.
void UIRateUS::GiveThanks() {
    shell::PlayerData* data = shell::PlayerData::Instance();
    data->appRated->SetValue(true);
    data->SaveAll();
    if (starsContainer) starsContainer->SetActive(false);
    if (rateUsButton) rateUsButton->SetActive(false);
    if (gratitude) gratitude->SetActive(true);
}

}  // namespace ui
