#pragma once
// CharacterConfig: one patient, loaded from "Characters/<name>". `character` is the path of the
// patient's object template; the template is loaded when first asked for.
#include <memory>
#include <string>

#include "engine/core/reflection.h"
#include "engine/core/resources.h"

namespace office {

struct CharacterConfig {
    std::string character;  // template path below data/templates, e.g. "Patients/Bear"

    // The patient template, or null (with an error line naming the path) when it does not load.
    std::shared_ptr<engine::Template> Character() const;
    // The characterID set on the template root's DentistSkeletonCharacter; empty when there is none.
    std::string ID() const;

    static void Reflect(engine::TypeBuilder<CharacterConfig>& t) { t.Field("character", &CharacterConfig::character); }
};

}  // namespace office
