#pragma once
// ToothStoneMechanic: removing tartar. The player holds the scaler's working point over a spot;
// the tool locks onto the first spot it enters and cleans only that one until it is done or the
// point is well away from it. While it works the particles run, the tool sound plays and the spot
// fades out. The last spot done plays the reward effect and ends the operation a second later.
#include <vector>

#include "engine/render/particle_system.h"
#include "office/tooth_operation.h"

namespace operations {

class ToothStoneMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(ToothStoneMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<ToothStoneMechanic>& t);

    // The spots still to clean, in the order the work step walks them.
    std::vector<engine::Ref<office::ToolTarget>> targets;
    engine::Ref<engine::ParticleSystem> toolParticle;

    office::EToothOperation OperationType() const override { return office::EToothOperation::ToothStoneMechanic; }
    void OnCreate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void SetupTargets() override;
    void Tick() override;

    void HintTargets();
    void StopHintTarget(office::ToolTarget* target);
    void StopHintTargets();
    void CheckCurrentPositionAndSetProgress();

    // The spots still to clean; the one the tool is locked on comes first.
    std::vector<engine::Vec3> TargetPositions() const override;

    // The spot the tool is locked on, if any.
    office::ToolTarget* CurrentTarget() const { return currentTarget.Get(); }
    int StartTargetsCount() const { return startTargetsCount; }

private:
    void StopParticle();
    // endPos: the first spot still to clean.
    void AimHintAtFirstTarget();

    engine::Ref<office::ToolTarget> currentTarget;
    int startTargetsCount = 0;
};

}  // namespace operations
