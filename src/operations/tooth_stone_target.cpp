#include "operations/tooth_stone_target.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothStoneTarget)

void ToothStoneTarget::Reflect(engine::TypeBuilder<ToothStoneTarget>& t) {
    t.Field("relatedTooth", &ToothStoneTarget::relatedTooth);
}

void ToothStoneTarget::Hint() {
    if (relatedTooth) relatedTooth->HintTooth();
}

void ToothStoneTarget::DisableHint() {
    if (relatedTooth) relatedTooth->DisableHint();
}

void ToothStoneTarget::SetProgress(float progressOnTarget) {
    SetProgressOnTarget(progressOnTarget);
    if (relatedTooth) relatedTooth->SetProgress(progressOnTarget);
}

void ToothStoneTarget::SetToothProgressBarActive(bool isActive) {
    if (relatedTooth) relatedTooth->SetToothProgressBarActive(isActive);
}

}  // namespace operations
