#pragma once
// LocalizedText: shows the current language's text for `term` in the Text on the same object.
// Localised when it becomes active and by LocalizeAll; without `force` a label already showing
// the current language is left as it is.
#include <string>

#include "engine/core/component.h"

namespace shell {

class LocalizedText : public engine::Behaviour {
    DENTIST_COMPONENT(LocalizedText, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<LocalizedText>& t);

    std::string term;

    void OnActivate() override;
    void Localize(bool force = false);
    // Every LocalizedText of the loaded scenes, inactive ones included.
    static void LocalizeAll(bool force = false);

private:
    std::string appliedLanguage_;
};

}  // namespace shell
