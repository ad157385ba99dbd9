/*
 * Holds what the office needs to know about one patient and plays its animations. Creation finds
 * the skeleton and hides the reward object; afterwards the level flow reads the mouth pictures and
 * positions, and asks for the sitting pose before the reward and the win animation after it. Both
 * animations go through PlayLooped and share the skeleton in graphic.
 */
#include "office/dentist_skeleton_character.h"

#include "engine/core/log.h"

namespace office {

void DentistSkeletonCharacter::Reflect(engine::TypeBuilder<DentistSkeletonCharacter>& t) {
    using C = DentistSkeletonCharacter;
    t.Field("xrayToothSprite", &C::xrayToothSprite)
        .Field("xrayToothPos", &C::xrayToothPos)
        .Field("xrayToothRotation", &C::xrayToothRotation)
        .Field("rewardObjectRenderer", &C::rewardObjectRenderer)
        .Field("characterID", &C::characterID)
        .Field("isUseFang", &C::isUseFang)
        .Field("rootBoneForMouth", &C::rootBoneForMouth)
        .Field("rewardObjectTransformOnAnimal", &C::rewardObjectTransformOnAnimal)
        .Field("rightHandObj", &C::rightHandObj)
        .Field("leftHandObj", &C::leftHandObj)
        .Field("mouth", &C::mouth)
        .Field("xRayBackgroundSprite", &C::xRayBackgroundSprite)
        .Field("mouthLocalPosition", &C::mouthLocalPosition)
        .Field("mouthGuardLocalPosition", &C::mouthGuardLocalPosition)
        .Field("throatHintLocalPosition", &C::throatHintLocalPosition)
        .Field("graphic", &C::graphic)
        .Field("winAnimationRedAsset", &C::winAnimationRedAsset)
        .Field("startSittingAnimationRedAsset", &C::startSittingAnimationRedAsset)
        .Field("leftEye", &C::leftEye)
        .Field("rightEye", &C::rightEye)
        .Field("leftEyelid", &C::leftEyelid)
        .Field("rightEyelid", &C::rightEyelid)
        .Field("eyeAnimator", &C::eyeAnimator)
        .Field("OnBeforeReward", &C::OnBeforeReward)
        .Method("PlaySittingAnimation", &C::PlaySittingAnimation)
        .Method("PlayWinAnimation", &C::PlayWinAnimation)
        .Method("DisableEyesAndEyelids", &C::DisableEyesAndEyelids)
        .Method("EnableEyesAndEyelids", &C::EnableEyesAndEyelids);
}

void DentistSkeletonCharacter::OnCreate() {
    // A skeleton assigned in the scene is kept; the component on the same object is only a
    // fallback and may be missing too, which PlayLooped checks.
    if (!graphic) graphic = GetComponent<engine::SkeletonAnimation>();
    if (rewardObjectRenderer) rewardObjectRenderer->gameObject()->SetActive(false);
}

void DentistSkeletonCharacter::PlayLooped(const std::shared_ptr<engine::AnimationReferenceAsset>& animation) {
    // A missing skeleton or animation costs only a warning with the patient's ID, so the level
    // flow can go on.
    if (!graphic || !animation) {
        engine::Log::Warning("DentistSkeletonCharacter '{}': no skeleton or animation to play", characterID);
        return;
    }
    // Both animations use track 0, so the newer one takes the place of the other rather than being
    // mixed with it.
    graphic->SetAnimation(0, *animation, true);
    graphic->Apply();  // posed on this frame: the open mouth closes as the office takes its interior away
}

void DentistSkeletonCharacter::PlaySittingAnimation() { PlayLooped(startSittingAnimationRedAsset); }

void DentistSkeletonCharacter::PlayWinAnimation() { PlayLooped(winAnimationRedAsset); }

void DentistSkeletonCharacter::DisableEyesAndEyelids() {
    // Parts left unassigned are skipped, so patients without separate eyes or eyelids need no
    // special case.
    for (const auto& part : {leftEye, rightEye, leftEyelid, rightEyelid})
        if (part) part->SetActive(false);
}

void DentistSkeletonCharacter::EnableEyesAndEyelids() {
    // Only the two eye objects are switched back on here; for the eyelids the animator's "Eyelid"
    // state is played.
    if (eyeAnimator) eyeAnimator->Play("Eyelid");
    for (const auto& eye : {leftEye, rightEye})
        if (eye) eye->SetActive(true);
}

DENTIST_REGISTER_COMPONENT(DentistSkeletonCharacter)

}  // namespace office
