/*
 * Makes an operation's targets from their template under the patient's mouth. The mouth is looked
 * up through the level driver on each call, and a missing one does not stop the instance from
 * being made.
 */
#include "operations/mouth_targets.h"

#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"

namespace operations {

engine::GameObject* InstantiateUnderMouth(const std::shared_ptr<engine::Template>& targetsTemplate) {
    if (!targetsTemplate) return nullptr;
    engine::Transform* mouth = nullptr;
    if (office::DentistGameManager* driver = office::DentistGameManager::Instance(); driver && driver->skeletonCharacterMouth)
        mouth = driver->skeletonCharacterMouth->transform();
    return engine::Instantiate(*targetsTemplate, mouth, false);
}

}  // namespace operations
