#pragma once
// ToothBrushMechanic: brushing. While the brush's working point is over a spot the particles run,
// the brushing sound plays at a lowered effect volume, the food lying on the spot (its first
// child) disappears and the spot's picture fades out. After the last spot the reward plays at
// the mouth, the brush disappears and the operation ends a second later.
#include "operations/spots_operation.h"

namespace operations {

class ToothBrushMechanic : public SpotsOperation {
    DENTIST_COMPONENT(ToothBrushMechanic, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<ToothBrushMechanic>& t);

    engine::Ref<engine::ParticleSystem> toolParticle;

    office::EToothOperation OperationType() const override { return office::EToothOperation::ToothBrushMechanic; }
    void OnStart() override;
    void SetupTargets() override { ShowSpotsWithoutToothOutlines(); }
    void Tick() override;

    // One frame of brushing on the first spot under the working point; false when there is none.
    bool CheckCurrentPositionAndSetProgress();
};

}  // namespace operations
