/*
 * Loads a patient's template from its path and reads the characterID straight from the template's
 * JSON, so no patient has to be instantiated to learn it.
 */
#include "office/character_config.h"

#include <nlohmann/json.hpp>

namespace office {

std::shared_ptr<engine::Template> CharacterConfig::Character() const {
    if (character.empty()) {
        engine::Log::Error("CharacterConfig: no character template set");
        return nullptr;
    }
    return engine::Resources::Load<engine::Template>(character);
}

std::string CharacterConfig::ID() const {
    auto patient = Character();
    if (!patient) return {};
    const engine::Json& components = patient->object->value("components", engine::Json::array());
    for (const engine::Json& component : components) {
        if (!component.is_object() || component.value("type", "") != "DentistSkeletonCharacter") continue;
        const engine::Json& fields = component.value("fields", engine::Json::object());
        auto id = fields.find("characterID");
        // A matching component without a string characterID does not end the search; a later one
        // may still supply it.
        if (id != fields.end() && id->is_string()) return id->get<std::string>();
    }
    return {};
}

}  // namespace office
