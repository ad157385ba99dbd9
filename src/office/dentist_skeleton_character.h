/*
 * Bundles what one patient brings to a level: pictures and animation assets held by shared
 * ownership, scene objects reached through Ref handles, and plain positions. The fields are
 * public, so other code reads them directly, while the methods cover playing an animation and
 * switching the eyes and eyelids off and on.
 */
#pragma once
// DentistSkeletonCharacter: the patient of an office level. Its template carries the animations
// (sitting, winning), the eyes and eyelids, where the mouth interior, the throat hint and the
// reward go, and the patient's own mouth and X-ray pictures.
#include <memory>
#include <string>

#include "engine/anim/animation_reference_asset.h"
#include "engine/anim/frame_animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/render/sprite_renderer.h"

namespace office {

class DentistSkeletonCharacter : public engine::Behaviour {
    DENTIST_COMPONENT(DentistSkeletonCharacter, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<DentistSkeletonCharacter>& t);

    // Null until assigned; once set, this pointer keeps the picture alive along with any other
    // holder.
    std::shared_ptr<engine::Sprite> xrayToothSprite;
    engine::Vec2 xrayToothPos;
    engine::Vec2 xrayToothRotation;
    // A Ref can be empty, so test it before use.
    engine::Ref<engine::SpriteRenderer> rewardObjectRenderer;
    std::string characterID;
    bool isUseFang = false;
    engine::Ref<engine::Transform> rootBoneForMouth;
    engine::Ref<engine::Transform> rewardObjectTransformOnAnimal;
    engine::Ref<engine::GameObject> rightHandObj;
    engine::Ref<engine::GameObject> leftHandObj;
    std::shared_ptr<engine::Sprite> mouth;
    std::shared_ptr<engine::Sprite> xRayBackgroundSprite;
    // These three are local offsets: they only make sense under the parent they were measured for
    // and must not be compared with world positions.
    engine::Vec3 mouthLocalPosition;
    engine::Vec3 mouthGuardLocalPosition;
    engine::Vec3 throatHintLocalPosition;
    engine::Ref<engine::SkeletonAnimation> graphic;
    std::shared_ptr<engine::AnimationReferenceAsset> winAnimationRedAsset;
    std::shared_ptr<engine::AnimationReferenceAsset> startSittingAnimationRedAsset;
    engine::Ref<engine::GameObject> leftEye;
    engine::Ref<engine::GameObject> rightEye;
    engine::Ref<engine::GameObject> leftEyelid;
    engine::Ref<engine::GameObject> rightEyelid;
    engine::Ref<engine::FrameAnimator> eyeAnimator;
    // Carries no arguments, so a listener that needs the patient has to capture it.
    engine::SceneEvent<> OnBeforeReward;

    void OnCreate() override;

    void PlaySittingAnimation();
    void PlayWinAnimation();
    void DisableEyesAndEyelids();
    void EnableEyesAndEyelids();

private:
    void PlayLooped(const std::shared_ptr<engine::AnimationReferenceAsset>& animation);
};

}  // namespace office
