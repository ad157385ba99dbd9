#pragma once
// RewardObject: one present offered at the end of a level. The player drags it with a finger; as
// soon as it comes within `deviations` of `targetPos` (the patient's mouth) it is given: its sound
// plays, it can no longer be moved and OnSelectItem reports it. Dropped anywhere else it goes back
// to its place in TOOLS_RETURN_TIME with its resting sorting restored.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "office/pickable_object.h"

namespace office {

class RewardObject : public PickableObject {
    DENTIST_COMPONENT(RewardObject, PickableObject)
public:
    static void Reflect(engine::TypeBuilder<RewardObject>& t);

    // Set in the scene.
    engine::Vec2 deviations;
    engine::Ref<engine::BoxCollider2D> objCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::AudioClip> rewardAudioClip;
    std::string defaultSortingLayerName = "Default";
    int defaultSortingOrder = 0;
    engine::Event<RewardObject*> OnSelectItem;

    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }

    // Virtual interface, in slot order.
    virtual void OnPress();
    virtual void OnClick();
    virtual void OnRelease();
    void OnMouseUpAction() override;

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;
    void OnPress(const engine::PointerEvent&) override { OnPress(); }
    void OnClick(const engine::PointerEvent&) override { OnClick(); }
    void OnRelease(const engine::PointerEvent&) override { OnRelease(); }

    // Within `deviations` of `targetPos` on both axes.
    bool IsOnTarget() const;

    // World point the present must reach: the mouth's position, taken at start.
    engine::Vec3 TargetPos() const { return targetPos; }
    bool IsPatientRewarded() const { return isPatientRewarded; }
protected:
    SharedTouch& Shared() const override { return TouchGestures::Of<RewardObject>(); }
    engine::Transform* RestingGraphic() const override;

private:
    engine::Vec3 targetPos;
    bool isPatientRewarded = false;
};

}  // namespace office
