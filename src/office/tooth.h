#pragma once
// Tooth: one tooth of the mouth interior. It blinks a green hint while an operation waits for it,
// shows an outline whose arc fills with the operation's progress, and shows itself (and, for a
// fanged patient, its fang) stained or white.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "office/tooth_hint.h"

namespace office {

class Tooth : public engine::Behaviour {
    DENTIST_COMPONENT(Tooth, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<Tooth>& t);

    engine::Ref<engine::SpriteRenderer> toothView;
    engine::Ref<engine::SpriteRenderer> toothHintView;
    engine::Ref<engine::GameObject> outlineStartViewObject;
    engine::Ref<engine::GameObject> outlineFillSpriteObject;
    engine::Ref<engine::SpriteRenderer> fang;
    std::shared_ptr<engine::Sprite> yellowFangSprite;
    std::shared_ptr<engine::Sprite> whiteFangSprite;
    // The tooth's stained and white pictures: every patient starts stained and whitening swaps.
    std::shared_ptr<engine::Sprite> yellowToothSprite;
    std::shared_ptr<engine::Sprite> whiteToothSprite;
    engine::Ref<engine::Transform> toothTransform;
    std::string fillParameterName = "_Arc2";
    engine::Ref<ToothHint> toothHint;
    engine::Ref<engine::SpriteRenderer> outlineStartSpriteRenderer;
    engine::Ref<engine::SpriteRenderer> outlineFillSpriteRenderer;
    engine::RoutineHandle _blinkRoutine;
    engine::Color green{0, 1, 0, 0.5f};
    engine::Color transparent{0, 1, 0, 0};
    std::shared_ptr<engine::AudioClip> completeSound;
    bool isToothProgressBarActive = true;

    engine::Transform* ToothTransform() const { return toothTransform.Get(); }
    engine::SpriteRenderer* Fang() const { return fang.Get(); }
    // The arc's material (the arc renderer's own), or null without an arc.
    engine::Material* outlineFillMaterial() const;
    // The arc angle in degrees still empty (360 empty, 0 full).
    float ArcAngle() const;

    void OnCreate() override;
    void OnStart() override;

    void HintTooth();
    void DisableHint();
    void SetToothProgressBarActive(bool isActive);
    void SetProgress(float progressOnCurrentMechanic);
    void SetToothWhiteness(bool isWhite);

private:
    engine::Routine Blink(int loopsCount, float timeBetweenLoops);
    // The picture that blinks now: the fang hint for a fanged patient, else the overlay.
    engine::SpriteRenderer* HintSprite() const;
    engine::SpriteRenderer* FangHint() const;
    void SetArcAngle(float degrees);
    void SetOutlinesActive(bool active);
    engine::TweenHandle hintTween_, fangHintTween_;
};

}  // namespace office
