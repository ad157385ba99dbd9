#pragma once
// PlayCustomSkeletonAnimationAfterStart: after a delay, plays an animation on the patient and,
// a quarter of the way into it, shows the office's mouth interior and the patient's eyes.
#include <memory>
#include <string>

#include "engine/anim/animation_reference_asset.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/component.h"
#include "engine/core/scene_event.h"

namespace office {

class PlayCustomSkeletonAnimationAfterStart : public engine::Behaviour {
    DENTIST_COMPONENT(PlayCustomSkeletonAnimationAfterStart, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PlayCustomSkeletonAnimationAfterStart>& t);

    engine::SceneEvent<> OnAnimationComplete;
    engine::Ref<engine::SkeletonAnimation> graphic;
    std::shared_ptr<engine::AnimationReferenceAsset> animationRefAsset;
    float customTimeDelayForCompleteAnimationAction = 0.5f;
    bool useCustomTimeDelayForAction = false;
    bool isLoop = true;
    float startDelay = 0;

    void OnStart() override;

    void SetLoopStatus(bool isNextAnimationLooping);
    void SetNewAnimation(std::shared_ptr<engine::AnimationReferenceAsset> animationReferenceAsset);

private:
    // Scene wiring names the animation by its config path.
    void SetNewAnimationByPath(std::string path);
    engine::Routine PlayAfterDelay();
    engine::Routine ShowMouth(float delay);
    void Play(const engine::AnimationReferenceAsset& animation);
};

}  // namespace office
