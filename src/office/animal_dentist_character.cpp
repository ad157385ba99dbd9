/*
 * Completes a character's references when it is created and lets callers change the looping
 * animation of its skeleton graphic.
 */
#include "office/animal_dentist_character.h"

namespace office {

void AnimalDentistCharacter::Reflect(engine::TypeBuilder<AnimalDentistCharacter>& t) {
    using C = AnimalDentistCharacter;
    t.Field("animalCardSprite", &C::animalCardSprite)
        .Field("objectRect", &C::objectRect)
        .Field("graphic", &C::graphic)
        .Field("cryAnimationAsset", &C::cryAnimationAsset)
        .Field("startReceptionIdleAnimationAsset", &C::startReceptionIdleAnimationAsset)
        .Field("sceneName", &C::sceneName)
        .Field("characterID", &C::characterID)
        .Field("cryAudioClip", &C::cryAudioClip);
}

void AnimalDentistCharacter::OnCreate() {
    // References that are already set are kept; a lookup on this object or among its children
    // fills only the empty ones.
    if (!objectRect) objectRect = GetComponent<engine::RectTransform>();
    if (!graphic) graphic = GetComponentInChildren<engine::SkeletonGraphic>(true);
}

void AnimalDentistCharacter::SetNewLoopAnimation(
    const std::shared_ptr<engine::AnimationReferenceAsset>& animationReferenceAsset) {
    // Without a graphic or an asset the call does nothing, so the current animation goes on.
    if (graphic && animationReferenceAsset) graphic->SetAnimation(0, *animationReferenceAsset, true);
}

DENTIST_REGISTER_COMPONENT(AnimalDentistCharacter)

}  // namespace office
