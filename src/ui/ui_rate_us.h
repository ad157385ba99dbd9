#pragma once
// UIRateUS: the rate-us block of the settings panel. The rate button opens the parental gate;
// after the right answer five stars open the game's store page and fewer open a mail to the
// support address; either way the player counts as having rated and the block shows its thanks
// from then on. The addresses and the subject are build settings (data/project.json storeUrl,
// supportMail, supportSubject), used when the scene leaves the fields empty, and every address
// goes through the URL opener, which takes https and mailto only.
#include <string>

#include "engine/core/component.h"

namespace ui {

class UIRateUS : public engine::Behaviour {
    DENTIST_COMPONENT(UIRateUS, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIRateUS>& t);

    engine::Ref<engine::GameObject> starsContainer;  // carries the UIStarsContainer
    engine::Ref<engine::GameObject> rateUsButton;
    engine::Ref<engine::GameObject> gratitude;
    std::string applicationUrl;
    std::string email;
    std::string subject;

    void OnCreate() override;
    void OnStart() override;
    void OpenRateUsURL();
    void OpenUrl();
    void GiveThanks();
    // Form-style escaping with every blank written as %20.
    static std::string MyEscapeURL(const std::string& url);
};

}  // namespace ui
