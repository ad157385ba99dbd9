#pragma once
// UIPrivacyPolicyPage: the privacy policy, read inside the game. A page is made from its template
// over the whole screen, on top of what is shown; Close (its close button) destroys it. When the
// build names an outside address for the policy (project.json "privacyPolicyUrl", an https
// address), the page's last line links to it (through the parental gate, as every outside link);
// otherwise that line stays hidden.
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace ui {

class UIPrivacyPolicyPage : public engine::Behaviour {
    DENTIST_COMPONENT(UIPrivacyPolicyPage, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIPrivacyPolicyPage>& t);

    engine::Ref<engine::Button> closeButton;  // wired to Close in the template
    engine::Ref<engine::Text> onlineLink;  // the line with the outside address
    std::string onlineTerm;                // its words before the address

    // Makes a page over the screen that `shownOver` is drawn on (the last child of its root
    // canvas, so it draws on top); null when the template cannot be made.
    static UIPrivacyPolicyPage* Show(engine::Transform* shownOver);
    void Close();

    void OnCreate() override;
};

// The address as a link of rich text, or "" when it is no plain https address (a quote or an
// angle bracket would break out of the link's markup).
std::string PolicyLinkMarkup(const std::string& address);

}  // namespace ui
