#pragma once
// SalivaEjector: sucking the saliva out of the mouth. A build-up (SetupMiniGame) lets the first
// and then the second saliva stage fade in over timeBetweenChangingStates each. When the ejector
// becomes the current operation all three stages show; once the held ejector's tip reaches the
// saliva the tool snaps to its working place (releases ignored from then on), the suction sound
// plays and the stages fade one after the other while the progress fills over the sound's
// length. A second later the ejector reports the operation complete to the level driver itself;
// it never raises the end event.
//
// Scene wiring: the patient's arrival (the driver's onStartGame) starts the build-up, so the
// saliva gathers while the earlier operations are played and the build-up never holds the level
// up. If the ejector starts before the build-up is over, the build-up stops and the stages show
// at once.
#include "engine/input/collider.h"
#include "operations/lock_on_tool.h"

namespace operations {

class SalivaEjector : public LockOnTool {
    DENTIST_COMPONENT(SalivaEjector, LockOnTool)
public:
    static void Reflect(engine::TypeBuilder<SalivaEjector>& t);

    engine::Ref<engine::SpriteRenderer> firstStage;
    engine::Ref<engine::SpriteRenderer> secondStage;
    engine::Ref<engine::SpriteRenderer> thirdStage;
    float timeBetweenChangingStates = 10;
    engine::Vec3 targetPosition{-0.5f, 0.8f, 0};
    engine::Ref<engine::GameObject> tollParticleSystem;

    office::EToothOperation OperationType() const override { return office::EToothOperation::SalivaEjector; }
    bool IsLockedOn() const override { return isTargetFinded; }
    void OnPress(const engine::PointerEvent& event) override;
    void ReturnToStartPos() override;
    void SetupTargets() override {}
    void StartMechanic() override;
    void OnStart() override;
    void Tick() override;

    // Starts the build-up of the saliva.
    void SetupMiniGame();
    // Shows the three stages, opaque.
    void EnableSalivaObjects();
    // Hides the stages and sends the tool back.
    void DisableSalivaObjects();

    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsTargetFinded() const { return isTargetFinded; }

private:
    engine::BoxCollider2D* Collider() const;
    void StartSuction();
    engine::Routine Progress(float length);
    void Complete();
    // The build-up's second step, unless the ejector has started meanwhile.
    static engine::Routine BuildUp(engine::Ref<SalivaEjector> ejector, float seconds);

    bool isTargetFinded = false;
    bool started_ = false;  // started since the last build-up began
};

}  // namespace operations
