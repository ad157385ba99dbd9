/*
 * Builds the policy page from its template and fills its last line. Show picks the parent and
 * instantiates the template; OnCreate turns the project's policy address into link markup through
 * PolicyLinkMarkup, or hides the line when that returns an empty string.
 */
#include "ui/ui_privacy_policy_page.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/services/localization.h"
#include "engine/ui/canvas.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(UIPrivacyPolicyPage)

void UIPrivacyPolicyPage::Reflect(engine::TypeBuilder<UIPrivacyPolicyPage>& t) {
    using C = UIPrivacyPolicyPage;
    t.Field("closeButton", &C::closeButton)
        .Field("onlineLink", &C::onlineLink).Field("onlineTerm", &C::onlineTerm).Method("Close", &C::Close);
}

UIPrivacyPolicyPage* UIPrivacyPolicyPage::Show(engine::Transform* shownOver) {
    engine::Transform* root = shownOver;
    // The walk goes on to the top instead of stopping at the first match, so the outermost root
    // canvas wins. With none above, the page goes under shownOver itself.
    for (engine::Transform* t = shownOver; t; t = t->parent())
        if (auto* canvas = t->gameObject()->GetComponent<engine::Canvas>(); canvas && canvas->isRootCanvas()) root = t;
    engine::GameObject* object = engine::Instantiate("Ui/PrivacyPolicy", root);
    auto* page = object ? object->GetComponent<UIPrivacyPolicyPage>() : nullptr;
    // Covers both a failed Instantiate and a template without the component; in the second case
    // the object is destroyed so that it does not stay on screen.
    if (!page) {
        engine::Log::Error("Template 'Ui/PrivacyPolicy' has no UIPrivacyPolicyPage on its root");
        if (object) engine::Destroy(object);
        return nullptr;
    }
    engine::Log::Info("Privacy policy shown");
    return page;
}

void UIPrivacyPolicyPage::Close() { engine::Destroy(gameObject()); }

void UIPrivacyPolicyPage::OnCreate() {
    if (!onlineLink) return;
    const std::string& address = engine::ProjectSettings::Current().privacyPolicyUrl;
    const std::string link = PolicyLinkMarkup(address);
    if (link.empty()) {
        // An empty address just means that there is no link, so a message is logged for a filled
        // but refused one alone.
        if (!address.empty()) engine::Log::Error("privacyPolicyUrl \"{}\" is no plain https address; it is not shown", address);
        onlineLink->gameObject()->SetActive(false);
        return;
    }
    const engine::Localization* words = engine::FindService<engine::Localization>();
    onlineLink->SetText((words ? words->Get(onlineTerm) + " " : std::string()) + link);
}

std::string PolicyLinkMarkup(const std::string& address) {
    constexpr std::string_view kScheme = "https://";
    // The prefix test is case-sensitive, and the length must exceed the scheme's 8 characters, so
    // the bare scheme is refused too.
    if (address.size() <= kScheme.size() || address.compare(0, kScheme.size(), kScheme) != 0 ||
        address.find_first_of("\"<>\\ \t\r\n") != std::string::npos)
        return {};
    return "<link=\"" + address + "\"><u>" + address + "</u></link>";
}

}  // namespace ui
