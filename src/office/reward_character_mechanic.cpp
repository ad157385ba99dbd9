/*
 * Runs the choice of a present through events. StartMechanic connects the input controller's idle
 * events to the drag hint and each present's OnSelectItem to EndMechanic, then activates the
 * presents. A selection ends the idle hints, hands the picture to the current character, hides the
 * remaining presents and raises OnEndMechanic. hintHome_ is shared by showing and hiding the hint,
 * so it is recorded before either can run.
 */
#include "office/reward_character_mechanic.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "office/dentist_game_manager.h"
#include "office/hand_hint.h"
#include "office/input_controller.h"

namespace office {

DENTIST_REGISTER_COMPONENT(RewardCharacterMechanic)

void RewardCharacterMechanic::Reflect(engine::TypeBuilder<RewardCharacterMechanic>& t) {
    t.Field("rewardsItems", &RewardCharacterMechanic::rewardsItems)
        .Field("hintObject", &RewardCharacterMechanic::hintObject)
        .Method("StartMechanic", &RewardCharacterMechanic::StartMechanic);
}

void RewardCharacterMechanic::StartMechanic() {
    if (hintObject) hintHome_ = hintObject->transform()->localPosition();
    InputController* input = InputController::Instance();
    idle_ = input->OnAwaitingNew.Connect(this, &RewardCharacterMechanic::ShowDragHint);
    idleEnd_ = input->OnStopAwaiting.Connect(this, &RewardCharacterMechanic::HideDragHint);
    itemSelected_.clear();
    // Empty references in the scene list are skipped; the others are connected before they become
    // active.
    for (const engine::Ref<RewardObject>& item : rewardsItems) {
        if (!item) continue;
        itemSelected_.push_back(item->OnSelectItem.Connect(this, &RewardCharacterMechanic::EndMechanic));
        item->gameObject()->SetActive(true);
    }
    gameObject()->SetActive(true);
}

void RewardCharacterMechanic::StopListeningToIdle() {
    idle_.Disconnect();
    idleEnd_.Disconnect();
}

// The hand starts at the first present still on offer and is sent to that present's target.
// Nothing happens when there is no hand, no present or this object is inactive.
void RewardCharacterMechanic::ShowDragHint() {
    const std::vector<RewardObject*> offered = OfferedItems();
    engine::GameObject* hint = hintObject.Get();
    if (!hint || offered.empty() || !gameObject()->activeInHierarchy()) return;
    hint->transform()->SetPosition(offered.front()->transform()->position());
    SendHandHint(*hint, offered.front()->TargetPos(), hintHome_);
}

void RewardCharacterMechanic::HideDragHint() {
    if (engine::GameObject* hint = hintObject.Get()) StopHandHint(*hint, hintHome_);
}

void RewardCharacterMechanic::EndMechanic(RewardObject* rewardObject) {
    // Idle events are cut before the hand is sent home, so a new idle spell cannot bring it out
    // again.
    StopListeningToIdle();
    HideDragHint();
    DentistGameManager* driver = DentistGameManager::Instance();
    DentistSkeletonCharacter* character = driver ? driver->currentCharacter.Get() : nullptr;
    // Both hands and the holding place are required together. If one is missing, the chosen
    // present is not hidden here and stays as it was.
    if (character && character->rightHandObj && character->leftHandObj && character->rewardObjectTransformOnAnimal) {
        character->rightHandObj->SetActive(true);
        character->leftHandObj->SetActive(true);
        if (engine::SpriteRenderer* picture = character->rewardObjectRenderer.Get()) {
            if (rewardObject->spriteRenderer) picture->sprite = rewardObject->spriteRenderer->sprite;
            picture->gameObject()->SetActive(true);
        }
        rewardObject->gameObject()->SetActive(false);
    }
    // The chosen present leaves the list first, so the loop below hides only the others.
    std::erase_if(rewardsItems, [rewardObject](const engine::Ref<RewardObject>& item) { return item.Get() == rewardObject; });
    for (const engine::Ref<RewardObject>& item : rewardsItems)
        if (item) item->gameObject()->SetActive(false);
    // Raised last, when the hands and the list are already in their final state.
    OnEndMechanic.Raise(rewardObject);
}

// Keeps the order of rewardsItems, which decides the present that ShowDragHint uses.
std::vector<RewardObject*> RewardCharacterMechanic::OfferedItems() const {
    std::vector<RewardObject*> offered;
    for (const engine::Ref<RewardObject>& item : rewardsItems)
        if (item && item->gameObject()->activeInHierarchy() && item->isMovingEnabled && !item->IsPatientRewarded())
            offered.push_back(item.Get());
    return offered;
}

}  // namespace office
