/*
 * Offers a present that is given by position, not by release. Tick compares it with the target
 * taken in OnStart and, on the first match, marks it given and raises OnSelectItem. Presses lift
 * its sprite above the others, and clicks and releases both end in OnMouseUpAction, which sends it
 * home unless it was given.
 */
#include "office/reward_object.h"

#include <cmath>

#include "engine/core/transform.h"
#include "office/dentist_game_manager.h"
#include "office/topmost_sorting.h"
#include "shell/accessibility.h"
#include "sound/sound_control.h"

namespace office {

DENTIST_REGISTER_COMPONENT(RewardObject)

void RewardObject::Reflect(engine::TypeBuilder<RewardObject>& t) {
    t.Field("deviations", &RewardObject::deviations)
        .Field("objCollider", &RewardObject::objCollider)
        .Field("spriteRenderer", &RewardObject::spriteRenderer)
        .Field("rewardAudioClip", &RewardObject::rewardAudioClip)
        .Field("defaultSortingLayerName", &RewardObject::defaultSortingLayerName)
        .Field("defaultSortingOrder", &RewardObject::defaultSortingOrder);
}

void RewardObject::OnCreate() {
    SetupTouchComponents();
    RecordRestingPose();
    // Comes after SetupTouchComponents, which fills the references switched here; it also turns on
    // a present whose isMovingEnabled was off in the scene.
    EnableMoving();
}

void RewardObject::OnStart() {
    if (DentistGameManager* driver = DentistGameManager::Instance(); driver && driver->skeletonCharacterMouth)
        targetPos = driver->skeletonCharacterMouth->transform()->position();
    SetupTouchComponents();
}

engine::Transform* RewardObject::RestingGraphic() const { return transform(); }

void RewardObject::OnPress() {
    // BeginPickUp is tested first, so the way home stops even for a present without a sprite
    // renderer.
    if (!BeginPickUp() || !spriteRenderer) return;
    DrawOnTop(*spriteRenderer);
}

void RewardObject::OnClick() { OnMouseUpAction(); }

void RewardObject::OnRelease() { OnMouseUpAction(); }

void RewardObject::OnMouseUpAction() {
    // A given present stays where the patient took it.
    if (!isPatientRewarded) PutBack();
    // Runs for a given present too, so it does not keep the raised sorting of the drag.
    if (spriteRenderer) {
        spriteRenderer->sortingLayerName = defaultSortingLayerName;
        spriteRenderer->sortingOrder = defaultSortingOrder;
    }
}

bool RewardObject::IsOnTarget() const {
    // Steady hands widen the patient's mouth as a drop place too.
    const engine::Vec2 box = shell::Accessibility::Tolerance(deviations);
    const engine::Vec3 p = transform()->position();
    // Depth is ignored and the edge is outside: with a box of (1, 0.5), offsets of 0.9 and 0.4
    // match, while an x offset of exactly 1 does not.
    return std::fabs(p.x - targetPos.x) < box.x && std::fabs(p.y - targetPos.y) < box.y;
}

void RewardObject::Tick() {
    if (isPatientRewarded || !IsOnTarget()) return;
    sound::SoundControl::PlayEffectOnce(rewardAudioClip);
    // Set before the event is raised, so listeners already see the present as given and later
    // ticks return early.
    isPatientRewarded = true;
    DisableMoving();
    OnSelectItem.Raise(this);
}

}  // namespace office
