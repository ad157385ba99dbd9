#pragma once
// UVLampOperation: what both UV lamps share. While the lamp is held its beam shows; each frame
// the lamp is held it cures the spots under its working point (the lamp's own work step) and
// reports the total progress. Creation resets the spots' progress and hints them.
#include "operations/spots_operation.h"

namespace operations {

class UVLampOperation : public SpotsOperation {
    DENTIST_COMPONENT(UVLampOperation, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<UVLampOperation>& t);

    engine::Ref<engine::GameObject> uvLampRadiation;

    void OnCreate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void Tick() override;

protected:
    // One frame of curing while the lamp is held.
    virtual void WorkStep() = 0;
    // A cured spot: progress 1, hint off, removed; the operation ends a second after the last.
    void FinishSpot(int index);
    void SetBeamActive(bool active);
};

}  // namespace operations
