#include "office/reward_character_mechanic.h"

#include <algorithm>

#include "office/dentist_game_manager.h"

namespace office {

DENTIST_REGISTER_COMPONENT(RewardCharacterMechanic)

void RewardCharacterMechanic::Reflect(engine::TypeBuilder<RewardCharacterMechanic>& t) {
    t.Field("rewardsItems", &RewardCharacterMechanic::rewardsItems)
        .Method("StartMechanic", &RewardCharacterMechanic::StartMechanic);
}

void RewardCharacterMechanic::StartMechanic() {
    for (const engine::Ref<RewardObject>& item : rewardsItems) {
        if (!item) continue;
        item->OnSelectItem.Subscribe(this, &RewardCharacterMechanic::EndMechanic);
        item->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
}

void RewardCharacterMechanic::EndMechanic(RewardObject* rewardObject) {
    DentistGameManager* driver = DentistGameManager::Instance();
    DentistSkeletonCharacter* character = driver ? driver->currentCharacter.Get() : nullptr;
    if (character && character->rightHandObj && character->leftHandObj && character->rewardObjectTransformOnAnimal) {
        character->rightHandObj->SetActive(true);
        character->leftHandObj->SetActive(true);
        if (engine::SpriteRenderer* picture = character->rewardObjectRenderer.Get()) {
            if (rewardObject->spriteRenderer) picture->sprite = rewardObject->spriteRenderer->sprite;
            picture->gameObject()->SetActive(true);
        }
        rewardObject->gameObject()->SetActive(false);
    }
    std::erase_if(rewardsItems, [rewardObject](const engine::Ref<RewardObject>& item) { return item.Get() == rewardObject; });
    for (const engine::Ref<RewardObject>& item : rewardsItems)
        if (item) item->gameObject()->SetActive(false);
    OnEndMechanic.Raise(rewardObject);
}

std::vector<RewardObject*> RewardCharacterMechanic::OfferedItems() const {
    std::vector<RewardObject*> offered;
    for (const engine::Ref<RewardObject>& item : rewardsItems)
        if (item && item->gameObject()->activeInHierarchy() && item->isMovingEnabled && !item->IsPatientRewarded())
            offered.push_back(item.Get());
    return offered;
}

}  // namespace office
