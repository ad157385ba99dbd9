/*
 * Fetches the text for a term and puts it into the label beside it, remembering the language used
 * so that repeated calls do no work.
 */
#include "engine/ui/localized_text.h"

#include "engine/core/services.h"
#include "engine/services/localization.h"
#include "engine/ui/text.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(LocalizedText)

void LocalizedText::Reflect(TypeBuilder<LocalizedText>& t) { t.Field("term", &LocalizedText::term); }

void LocalizedText::OnActivate() {
    if (Localization* localization = FindService<Localization>())
        languageChanged_ = localization->LanguageChanged.Connect([this] { Localize(); });
    // The language may have changed while the object was inactive and not connected.
    Localize();
}

void LocalizedText::OnDeactivate() { languageChanged_.Disconnect(); }

void LocalizedText::Localize(bool force) {
    Localization* localization = FindService<Localization>();
    auto* label = GetComponent<Text>();
    if (!localization || !label) return;
    const std::string& language = localization->CurrentLanguage();
    // Only the language is compared, so a changed term needs force to show in the same language.
    if (!force && language == appliedLanguage_) return;
    label->SetText(localization->Get(term));
    appliedLanguage_ = language;
}

void LocalizedText::LocalizeAll(bool force) {
    for (LocalizedText* text : GameObject::FindObjectsOfType<LocalizedText>(true)) text->Localize(force);
}

}  // namespace engine
