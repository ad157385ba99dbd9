/*
 * Builds the consent screen from its template under a given root and takes it down once it is
 * accepted. ShowPanel ties the caller's callback to CloseEvent; the button listener added in
 * OnStart and the reflected method both end in ClosePanel.
 */
#include "shell/ui_privacy_policy_screen.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(UiPrivacyPolicyScreen)

void UiPrivacyPolicyScreen::Reflect(engine::TypeBuilder<UiPrivacyPolicyScreen>& t) {
    t.Field("acceptButton", &UiPrivacyPolicyScreen::acceptButton).Method("ClosePanel", &UiPrivacyPolicyScreen::ClosePanel);
}

UiPrivacyPolicyScreen* UiPrivacyPolicyScreen::ShowPanel(engine::Transform* root, std::function<void()> onCloseCallback) {
    engine::GameObject* object = engine::Instantiate(kTemplate, root);
    if (!object) return nullptr;
    object->transform()->SetLocalScale({1, 1, 1});
    auto* screen = object->GetComponent<UiPrivacyPolicyScreen>();
    // A template without the component is destroyed again, so a failed call leaves no stray object
    // under the root.
    if (!screen) {
        engine::Log::Error("Template '{}' has no UiPrivacyPolicyScreen on its root", kTemplate);
        engine::Destroy(object);
        return nullptr;
    }
    if (onCloseCallback) screen->CloseEvent.Subscribe(std::move(onCloseCallback));
    return screen;
}

void UiPrivacyPolicyScreen::OnStart() {
    if (acceptButton) acceptButton->onClick.AddListener([this] { ClosePanel(); });
}

void UiPrivacyPolicyScreen::ClosePanel() {
    // The event comes before the destruction, so subscribers run first.
    CloseEvent.Raise();
    engine::Destroy(gameObject());
}

}  // namespace shell
