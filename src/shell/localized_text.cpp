/*
 * Writes the translation of a term into the label beside it and remembers the language used, so
 * repeated calls in that language do no work.
 */
#include "shell/localized_text.h"

#include "engine/services/localization.h"
#include "engine/ui/text.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(LocalizedText)

void LocalizedText::Reflect(engine::TypeBuilder<LocalizedText>& t) { t.Field("term", &LocalizedText::term); }

void LocalizedText::OnActivate() { Localize(); }

void LocalizedText::Localize(bool force) {
    engine::Localization* localization = engine::Localization::Current();
    auto* label = GetComponent<engine::Text>();
    if (!localization || !label) return;
    const std::string& language = localization->CurrentLanguage();
    // A term changed while the language stays the same is not noticed here; showing it takes
    // force.
    if (!force && language == appliedLanguage_) return;
    label->SetText(localization->Get(term));
    appliedLanguage_ = language;
}

void LocalizedText::LocalizeAll(bool force) {
    for (LocalizedText* text : engine::GameObject::FindObjectsOfType<LocalizedText>(true)) text->Localize(force);
}

}  // namespace shell
