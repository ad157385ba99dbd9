#pragma once
// RemoveCariesMechanic: drilling out caries. The spots' teeth show their progress outlines and
// blink; each frame the drill works on the first spot under its working point (no lock): the
// particles run, the drill sound plays, the spot darkens from its own colours to black and its
// tooth's arc fills. The last spot done plays the reward at the mouth and ends the operation.
#include "operations/spots_operation.h"

namespace operations {

class RemoveCariesMechanic : public SpotsOperation {
    DENTIST_COMPONENT(RemoveCariesMechanic, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<RemoveCariesMechanic>& t);

    engine::Ref<engine::ParticleSystem> toolParticle;

    office::EToothOperation OperationType() const override { return office::EToothOperation::RemoveCariesMechanic; }
    void SetupTargets() override;
    void Tick() override;

    // One frame of drilling on the first spot under the working point; false when there is none.
    bool CheckCurrentPositionAndSetProgress();
};

}  // namespace operations
