#pragma once
// RewardObject: one present offered at the end of a level. The player drags it with a finger; as
// soon as it comes within `deviations` of `targetPos` (the patient's mouth) it is given: its sound
// plays, it can no longer be moved and OnSelectItem reports it. Dropped anywhere else it goes back
// to its place in TOOLS_RETURN_TIME with its resting sorting restored.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class DragTranslate;
class FingerDownDetector;
class FingerSelectable;
class SelectByFinger;
class TouchDetector;
}  // namespace engine

namespace office {

class RewardObject : public engine::Behaviour {
    DENTIST_COMPONENT(RewardObject, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<RewardObject>& t);

    // Set in the scene.
    engine::Vec2 deviations;
    engine::Ref<engine::BoxCollider2D> objCollider;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::shared_ptr<engine::AudioClip> rewardAudioClip;
    std::string defaultSortingLayerName = "Default";
    int defaultSortingOrder = 0;
    bool isMovingEnabled = true;
    engine::Event<RewardObject*> OnSelectItem;

    engine::SpriteRenderer* SpriteRenderer() const { return spriteRenderer.Get(); }

    // Virtual interface, in slot order.
    virtual void OnPress();
    virtual void OnClick();
    virtual void OnRelease();
    virtual void OnMouseUpAction();
    virtual void ReturnToStartPos();
    virtual void ReturnToStartPoint();

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;
    void OnPress(const engine::PointerEvent&) override { OnPress(); }
    void OnClick(const engine::PointerEvent&) override { OnClick(); }
    void OnRelease(const engine::PointerEvent&) override { OnRelease(); }

    void SetupTouchComponents();
    void EnableMoving();
    void DisableMoving();
    // Within `deviations` of `targetPos` on both axes.
    bool IsOnTarget() const;

    // World point the present must reach: the mouth's position, taken at start.
    engine::Vec3 TargetPos() const { return targetPos; }
    bool IsPatientRewarded() const { return isPatientRewarded; }
    // Dropped, the present is gliding back to its place.
    bool IsReturning() const { return moveToStartPosTween.IsPlaying(); }

private:
    engine::Vec3 targetPos;
    bool isPatientRewarded = false;
    engine::Vec3 startGraphicsLocalPosition;
    engine::Vec3 startGraphicsRotation;
    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 startLocalPos;
    engine::Ref<engine::DragTranslate> _dragTranslate;
    engine::Ref<engine::FingerSelectable> _selectable;
    // Shared by every present; made by the first one that sets up touch input.
    static engine::Ref<engine::TouchDetector> _touchDetector;
    static engine::Ref<engine::SelectByFinger> _selectByFinger;
    static engine::Ref<engine::FingerDownDetector> _fingerDown;
    engine::TweenHandle rotateToPressedPosTween;
    engine::TweenHandle _moveToPressedPosTween;
    engine::TweenHandle moveToStartPosTween;
};

}  // namespace office
