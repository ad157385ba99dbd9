#pragma once
// SpritePrickAnimation: a short press reaction of a sprite with a box collider: shrink, overshoot,
// settle back to startScale. Each step moves towards its scale with a factor that starts at the
// step value and grows by frame time / factor every frame.
#include "engine/core/component.h"
#include "engine/input/collider.h"

namespace ui {

class SpritePrickAnimation : public engine::Behaviour {
    DENTIST_COMPONENT(SpritePrickAnimation, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SpritePrickAnimation>& t);

    bool _isTriggerFromCode = false;  // presses do nothing; only PlayPrickAnimationAndEffect starts it
    float startScale = 1;
    float minScale = 0.8f;  // recomputed at creation
    float timeToSetMinScale = 0.02f;
    float maxScale = 1.1f;  // recomputed at creation
    float timeToSetMaxScaleAfterSetupMinScale = 0.05f;
    float timeToSetNormalScale = 0.05f;
    engine::Ref<engine::BoxCollider> objectCollider;  // default: the one on this object
    engine::Ref<engine::Transform> objectRect;        // default: this object's transform
    engine::RoutineHandle prickAnimationRoutine;

    // Starts the reaction, or restarts it from the current scale.
    void PlayPrickAnimationAndEffect();
    void ResizeAnimationScaleDependingOnStartScale();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnPress(const engine::PointerEvent& e) override;

private:
    engine::Routine PrickAnimation();
    void EnableCollider();
};

}  // namespace ui
