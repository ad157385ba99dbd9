#pragma once
// LocalizedText: shows the current language's text for `term` in the Text on the same object.
// Localised when it becomes active, whenever the language changes while it is active, and by
// LocalizeAll; without `force` a label already showing the current language is left as it is.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

class LocalizedText : public Behaviour {
    DENTIST_COMPONENT(LocalizedText, Behaviour)
public:
    static void Reflect(TypeBuilder<LocalizedText>& t);

    std::string term;

    void OnActivate() override;
    void OnDeactivate() override;
    void Localize(bool force = false);
    // Every LocalizedText of the loaded scenes, inactive ones included.
    static void LocalizeAll(bool force = false);

private:
    std::string appliedLanguage_;
    Connection languageChanged_;
};

}  // namespace engine
