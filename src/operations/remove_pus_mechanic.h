#pragma once
// RemovePusMechanic: one search stage of the pus treatment. The same component serves twice:
// - the main instance, in the mouth: the player drags the magnifier over the mouth, with the
//   throat hint glowing while it is held, until the tool itself (not its tip) is over the mouth;
// - the mini-game instance (isMiniGameTool), in the close-up view: the tool is brought to a pus
//   point.
// At a spot the tool locks on (moving off, releases ignored), its graphic sits on the spot and
// grows for XRAY_SCALE_TIME; one second later the next stage shows and this tool hides: the main
// instance shows the mini-game, the mini-game shows the antiseptic and the syringe view.
//
// The whole treatment, as the office scene wires it (so that a child can always finish it):
//   main search -> mini-game search -> antiseptic (RemoveBadSmellMechanic, sprays the pus point)
//   -> its end shows the syringe (SyringeMechanic, injects the swelling) -> the syringe's end hides
//   the close-up views and activates the main instance again, which finds its list empty and
//   ends the operation; that end is the one the level driver hears. The driver reaches the three
//   later stages through StageOperations() and shows the progress of all four.
#include <memory>
#include <vector>

#include "operations/lock_on_tool.h"

namespace operations {

class SyringeMechanic;
class RemoveBadSmellMechanic;

class RemovePusMechanic : public LockOnTool {
    DENTIST_COMPONENT(RemovePusMechanic, LockOnTool)
public:
    static void Reflect(engine::TypeBuilder<RemovePusMechanic>& t);

    // Spots to find; the main instance's empty list becomes the patient's mouth.
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<engine::GameObject> syringe;
    engine::Ref<engine::GameObject> syringeMiniGameView;
    engine::Ref<engine::GameObject> removePusMiniGame;
    engine::Ref<engine::GameObject> removePusMiniGameView;
    engine::Ref<engine::GameObject> antiseptic;
    std::shared_ptr<engine::AudioClip> moveAudioClip;
    engine::Ref<engine::GameObject> throatObject;
    bool isMiniGameTool = false;
    float throatHintSpeed = 0.5f;
    float throatHintFadeValue = 0.6f;
    engine::Ref<engine::SpriteRenderer> throatHint;

    engine::GameObject* Syringe() const { return syringe.Get(); }
    engine::GameObject* RemovePusMiniGame() const { return removePusMiniGame.Get(); }
    engine::GameObject* Antiseptic() const { return antiseptic.Get(); }

    office::EToothOperation OperationType() const override { return office::EToothOperation::RemovePusMechanic; }
    bool IsLockedOn() const override { return isTargetFinded; }
    void OnActivate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    void SetupTargets() override;
    void ReturnToStartPoint() override;
    void OnStart() override;
    void Tick() override;
    void LateTick() override;
    void OnDeactivate() override;

    // On the main instance: the mini-game, the antiseptic and the syringe, in the order they run.
    std::vector<office::ToothOperation*> StageOperations() const override;

    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsTargetFinded() const { return isTargetFinded; }
    engine::Transform* CurrentTarget() const { return currentTarget.Get(); }

private:
    void Initialise();
    // Fades the throat hint in or out, then the other way, for as long as the tool is held.
    void PulseThroatHint(bool towardsVisible);
    void FadeThroatHintOut();
    void LockOnto(engine::Transform* spot);
    void OnGrown();

    bool isTargetFinded = false;
    engine::Ref<engine::Transform> currentTarget;
};

}  // namespace operations
