#pragma once
// AnimalDentistCharacter: a waiting animal in the reception's queue, with its card, the scene its
// treatment is played in and its crying and idle animations.
#include <memory>
#include <string>

#include "engine/anim/animation_reference_asset.h"
#include "engine/anim/skeleton_graphic.h"
#include "engine/audio/audio_asset.h"
#include "engine/core/component.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace office {

class AnimalDentistCharacter : public engine::Behaviour {
    DENTIST_COMPONENT(AnimalDentistCharacter, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AnimalDentistCharacter>& t);

    std::shared_ptr<engine::Sprite> animalCardSprite;
    engine::Ref<engine::RectTransform> objectRect;
    engine::Ref<engine::SkeletonGraphic> graphic;  // shown on the reception canvas; colour and alpha are tweened
    std::shared_ptr<engine::AnimationReferenceAsset> cryAnimationAsset;
    std::shared_ptr<engine::AnimationReferenceAsset> startReceptionIdleAnimationAsset;
    std::string sceneName;
    std::string characterID;
    std::shared_ptr<engine::AudioClip> cryAudioClip;  // heard when the patient comes to the front crying

    void OnCreate() override;

    void SetNewLoopAnimation(const std::shared_ptr<engine::AnimationReferenceAsset>& animationReferenceAsset);
};

}  // namespace office
