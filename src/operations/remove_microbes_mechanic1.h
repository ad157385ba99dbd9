#pragma once
// RemoveMicrobesMechanic1: chasing a microbe, then tapping microbes away. The player brings the
// tool's tip onto the pulsing microbe; half a second later it takes fright and darts to and fro,
// and the tip must spend persecutionTime seconds on it in all (the time adds up across visits).
// Then the tool locks onto it, grows, and the deep-mouth view opens with its wandering microbes;
// each tap removes one, a tap that hits none plays the miss sound. The last one ends the operation.
#include <memory>
#include <vector>

#include "engine/tween/sequence.h"
#include "office/tooth_operation.h"
#include "operations/remove_microbes_target.h"

namespace operations {

class RemoveMicrobesMechanic1 : public office::ToothOperation {
    DENTIST_COMPONENT(RemoveMicrobesMechanic1, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<RemoveMicrobesMechanic1>& t);

    // The tap-phase microbes still present.
    std::vector<engine::Ref<RemoveMicrobesTarget>> microbes;
    engine::Ref<engine::GameObject> deepMouthView;
    engine::Ref<engine::Transform> targetMicrobe;
    engine::Ref<engine::Transform> targetMicrobePoint;
    float persecutionSpeed = 2;
    float persecutionTime = 1.5f;
    std::shared_ptr<engine::AudioClip> microbeFearSound;
    std::shared_ptr<engine::AudioClip> microbesMiniGameStartSound;
    std::shared_ptr<engine::AudioClip> microbesMissSound;
    float throatHintSpeed = 0.5f;
    float throatHintFadeValue = 0.5f;
    int microbePulsatingCount = 2;
    float microbePulsatingScaleOffset = 0.1f;
    bool isTargetFound = false;
    bool wasLastTouchOnMicrobe = false;
    int startTargetsCount = 0;
    engine::Ref<engine::SpriteRenderer> throatHint;

    office::EToothOperation OperationType() const override {
        return office::EToothOperation::RemoveMicrobesMechanic1;
    }
    void OnCreate() override;
    void OnActivate() override;
    void OnStart() override;
    void ShowToolHint() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    void UpdateScale() override;
    void SetupTargets() override;
    void ReturnToStartPoint() override;
    void LateTick() override;

    void RemoveMicrobe(RemoveMicrobesTarget* microbe);

    // Before the chase is won: the chase microbe; then the microbes still present.
    std::vector<engine::Vec3> TargetPositions() const override;
    // Seconds the tip has spent on the frightened microbe.
    float ChaseSeconds() const { return chaseSeconds_; }

private:
    bool TipOnMicrobe() const;
    engine::Routine Chase();
    void WinChase();
    engine::Routine CaughtMicrobe();
    engine::Routine MissWatch();
    void FadeThroatHint(bool visible);
    void FadeThroatHintOut();
    void SetToolColliderEnabled(bool enabled);

    engine::SequenceHandle dart_;
    engine::TweenHandle swell_;
    float chaseSeconds_ = 0;
    std::vector<engine::Connection> microbeClicks_;
};

}  // namespace operations
