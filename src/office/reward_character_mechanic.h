#pragma once
// RewardCharacterMechanic: the present at the end of a level. StartMechanic lays out the presents;
// the first one dragged to the patient's mouth goes into the patient's hands (when the patient has
// hands and a place for it), the others disappear, and OnEndMechanic reports the chosen one.
// While the presents wait, each idle spell of the input controller sends the hand hint from a
// present to the patient: the present must be dragged there.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "office/reward_object.h"

namespace office {

class RewardCharacterMechanic : public engine::Behaviour {
    DENTIST_COMPONENT(RewardCharacterMechanic, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<RewardCharacterMechanic>& t);

    engine::Event<RewardObject*> OnEndMechanic;
    // The presents offered; the chosen one is removed.
    std::vector<engine::Ref<RewardObject>> rewardsItems;
    // The hand that shows the drag from a present to the patient (optional).
    engine::Ref<engine::GameObject> hintObject;

    void StartMechanic();
    void EndMechanic(RewardObject* rewardObject);

    // For the built-in player: the presents that can be picked up now (active, movable, not
    // given). Press one at its transform's world position and drag it to its `targetPos`.
    std::vector<RewardObject*> OfferedItems() const;

private:
    void ShowDragHint();
    void HideDragHint();
    void StopListeningToIdle();

    engine::Connection idle_, idleEnd_;  // the input controller's idle events while offering
    std::vector<engine::Connection> itemSelected_;  // OnSelectItem of the offered presents
    engine::Vec3 hintHome_;
};

}  // namespace office
