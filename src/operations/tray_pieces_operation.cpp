/*
 * Runs the common part of the operation around three hooks of the derived class: Pieces, IsDone
 * and CheckCurrentPositionAndSetProgress. OnStart takes the starting target count, so targets must
 * be filled before it runs. Each Tick lets the derived class apply a piece first and then updates
 * the progress from the list and that count.
 */
#include "operations/tray_pieces_operation.h"

#include "engine/core/transform.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TrayPiecesOperation)

void TrayPiecesOperation::Reflect(engine::TypeBuilder<TrayPiecesOperation>& t) {
    t.Method("HintTargets", &TrayPiecesOperation::HintTargets)
        .Method("StopHintTargets", &TrayPiecesOperation::StopHintTargets);
}

void TrayPiecesOperation::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    if (iconObject) iconObject->SetActive(false);
}

void TrayPiecesOperation::OnRelease(const engine::PointerEvent& event) {
    ToothOperation::OnRelease(event);
    for (TrayPiece* piece : Pieces())
        if (piece) piece->EnableMoving();
}

void TrayPiecesOperation::OnStart() {
    AimHintAtFirstTarget();
    _startTargetsCount = static_cast<int>(targets.size());
    SetupTouchComponents();
}

void TrayPiecesOperation::Tick() {
    CheckCurrentPositionAndSetProgress();
    UpdateTotalProgressWithTargets(targets, _startTargetsCount);
}

void TrayPiecesOperation::ShowTargets() {
    // The group is found through the first target alone, so the targets are expected to share one
    // parent; a target under an inactive parent would stay hidden.
    if (!targets.empty() && targets.front())
        if (engine::Transform* group = targets.front()->transform()->parent()) group->gameObject()->SetActive(true);
    for (auto& target : targets)
        if (target) target->gameObject()->SetActive(true);
}

void TrayPiecesOperation::AimHintAtFirstTarget() {
    // With no first target endPos keeps its old value; a later target is not tried.
    if (targets.empty() || !targets.front()) return;
    const engine::Vec3 first = targets.front()->WorldPosition();
    endPos = {first.x, first.y};
}

void TrayPiecesOperation::HintTargets() {
    for (auto& target : targets) {
        if (!target) continue;
        // Done targets can stay in the list, so their hint is switched off here rather than left
        // as it was.
        if (IsDone(*target)) target->DisableHint();
        else target->Hint();
    }
}

void TrayPiecesOperation::StopHintTarget(office::ToolTarget* target) {
    if (target) target->DisableHint();
}

void TrayPiecesOperation::StopHintTargets() {
    for (auto& target : targets) StopHintTarget(target.Get());
}

std::vector<engine::Vec3> TrayPiecesOperation::TargetPositions() const {
    std::vector<engine::Vec3> out;
    for (const auto& target : targets)
        if (target && !IsDone(*target)) out.push_back(target->WorldPosition());
    return out;
}

}  // namespace operations
