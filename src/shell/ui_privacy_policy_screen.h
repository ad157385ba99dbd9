#pragma once
// UiPrivacyPolicyScreen: the privacy-policy screen, on the root of the template of the same name.
// It exists only while shown: its accept button raises CloseEvent and destroys the screen.
#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"

namespace shell {

class UiPrivacyPolicyScreen : public engine::Behaviour {
    DENTIST_COMPONENT(UiPrivacyPolicyScreen, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UiPrivacyPolicyScreen>& t);
    // The template ShowPanel instantiates; without it the game cannot ask for consent and stays
    // in its start scene.
    static constexpr const char* kTemplate = "UiPrivacyPolicyScreen";

    engine::Ref<engine::Button> acceptButton;
    engine::Event<> CloseEvent;

    // Makes a screen under `root`; `onCloseCallback` (may be empty) runs when it is accepted.
    // Returns the new screen, or null when the template cannot be made.
    static UiPrivacyPolicyScreen* ShowPanel(engine::Transform* root, std::function<void()> onCloseCallback);
    void ClosePanel();

    void OnStart() override;
};

}  // namespace shell
