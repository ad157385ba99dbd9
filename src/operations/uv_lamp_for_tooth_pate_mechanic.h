#pragma once
// UVLampForToothPateMechanic: the second UV lamp. It cures the first spot under its working
// point without a lock, at half the rate, fading the spot's picture and that of its first child
// from opaque white to transparent. It answers the kind RemoveMicrobesMechanic1.
#include "operations/uv_lamp_operation.h"

namespace operations {

class UVLampForToothPateMechanic : public UVLampOperation {
    DENTIST_COMPONENT(UVLampForToothPateMechanic, UVLampOperation)
public:
    office::EToothOperation OperationType() const override {
        return office::EToothOperation::RemoveMicrobesMechanic1;
    }
    void SetupTargets() override {}

    // One frame of curing on the first spot under the working point; false when there is none.
    bool CheckCurrentPositionAndSetProgress();

protected:
    void WorkStep() override { CheckCurrentPositionAndSetProgress(); }
};

}  // namespace operations
