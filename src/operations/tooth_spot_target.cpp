/*
 * Forwards hint, progress and outline calls to relatedTooth; with no tooth set, hints and outline
 * calls do nothing.
 */
#include "operations/tooth_spot_target.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothSpotTarget)

void ToothSpotTarget::Reflect(engine::TypeBuilder<ToothSpotTarget>& t) {
    t.Field("relatedTooth", &ToothSpotTarget::relatedTooth);
}

void ToothSpotTarget::Hint() {
    if (relatedTooth) relatedTooth->HintTooth();
}

void ToothSpotTarget::DisableHint() {
    if (relatedTooth) relatedTooth->DisableHint();
}

void ToothSpotTarget::SetProgress(float progressOnTarget) {
    // Stored on the spot first and regardless of the tooth, so a spot without one still keeps its
    // progress.
    SetProgressOnTarget(progressOnTarget);
    if (relatedTooth) relatedTooth->SetProgress(progressOnTarget);
}

void ToothSpotTarget::SetToothProgressBarActive(bool isActive) {
    if (relatedTooth) relatedTooth->SetToothProgressBarActive(isActive);
}

}  // namespace operations
