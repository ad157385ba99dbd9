#pragma once
// ToothStoneMechanic: removing tartar. The player holds the scaler's working point over a spot;
// the tool locks onto the first spot it enters and cleans only that one until it is done or the
// point is well away from it. While it works the particles run, the tool sound plays and the spot
// fades out. The last spot done plays the reward effect and ends the operation a second later.
#include "operations/spots_operation.h"

namespace operations {

class ToothStoneMechanic : public SpotsOperation {
    DENTIST_COMPONENT(ToothStoneMechanic, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<ToothStoneMechanic>& t);

    engine::Ref<engine::ParticleSystem> toolParticle;

    office::EToothOperation OperationType() const override { return office::EToothOperation::ToothStoneMechanic; }
    void SetupTargets() override { ShowSpotsWithoutToothOutlines(); }
    void Tick() override;

    void CheckCurrentPositionAndSetProgress();

    // The spots still to clean; the one the tool is locked on comes first.
    std::vector<engine::Vec3> TargetPositions() const override { return TargetPositionsLockedFirst(currentTarget.Get()); }

    // The spot the tool is locked on, if any.
    office::ToolTarget* CurrentTarget() const { return currentTarget.Get(); }

private:
    void StopParticle();

    engine::Ref<office::ToolTarget> currentTarget;
};

}  // namespace operations
