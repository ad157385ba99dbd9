/*
 * Ties curing to holding the lamp: press and release switch the beam, and each held frame runs the
 * lamp's WorkStep before reporting, so the reported progress includes that frame's curing.
 */
#include "operations/uv_lamp_operation.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(UVLampOperation)

void UVLampOperation::Reflect(engine::TypeBuilder<UVLampOperation>& t) {
    t.Field("uvLampRadiation", &UVLampOperation::uvLampRadiation);
}

void UVLampOperation::OnCreate() {
    SpotsOperation::OnCreate();
    ResetSpotsProgress();
}

void UVLampOperation::OnPress(const engine::PointerEvent& event) {
    SpotsOperation::OnPress(event);
    SetBeamActive(true);
}

void UVLampOperation::OnRelease(const engine::PointerEvent& event) {
    SpotsOperation::OnRelease(event);
    SetBeamActive(false);
}

void UVLampOperation::Tick() {
    if (!IsToolPicked()) return;
    WorkStep();
    ReportProgress();
}

void UVLampOperation::FinishSpot(int index) {
    if (CompleteSpot(index)) EndMechanic(1);
}

void UVLampOperation::SetBeamActive(bool active) {
    // A lamp without a radiation object still cures, just with no beam.
    if (uvLampRadiation) uvLampRadiation->SetActive(active);
}

}  // namespace operations
