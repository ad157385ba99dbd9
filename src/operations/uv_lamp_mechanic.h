#pragma once
// UVLampMechanic: curing under a UV lamp. The lamp locks onto the first spot its working point
// enters and cures only that one until it is done or the point is outside its box on both axes;
// the spot's glow fades out. The beam sits at the patient's throat-hint place on the lamp.
#include "operations/uv_lamp_operation.h"

namespace operations {

class UVLampMechanic : public UVLampOperation {
    DENTIST_COMPONENT(UVLampMechanic, UVLampOperation)
public:

    office::EToothOperation OperationType() const override { return office::EToothOperation::UVLampMechanic; }
    void OnActivate() override;
    void SetupTargets() override;

    void CheckCurrentPositionAndSetProgress();

    // The spots still to cure; the locked one first.
    std::vector<engine::Vec3> TargetPositions() const override;
    // The spot the lamp is locked on, if any.
    office::ToolTarget* CurrentTarget() const { return currentTarget.Get(); }

protected:
    void WorkStep() override { CheckCurrentPositionAndSetProgress(); }

private:
    engine::Ref<office::ToolTarget> currentTarget;
};

}  // namespace operations
