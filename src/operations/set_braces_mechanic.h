#pragma once
// SetBracesMechanic: fitting braces. The targets are made under the mouth at set-up; the last two
// of them are the end targets at the left and right of the row. The player drags braces of any
// colour from the tray onto teeth that still need one; a brace inside a target's box is fitted at
// once (one per frame), wires join fitted neighbours and a fresh brace of that colour appears in
// the tray. When every tooth has its brace the end targets get green ones and the operation ends
// two seconds later.
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "office/tooth_operation.h"
#include "operations/braces.h"
#include "operations/braces_target.h"

namespace operations {

class SetBracesMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(SetBracesMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<SetBracesMechanic>& t);

    std::shared_ptr<engine::Template> bracesTargetsTemplate;
    // Targets still without a brace, in the order the work step walks them.
    std::vector<engine::Ref<office::ToolTarget>> targets;
    engine::Ref<engine::Transform> bracesRoot;
    std::vector<engine::Ref<Braces>> braces;
    engine::Ref<BracesTarget> leftMiniBracesTarget;
    engine::Ref<BracesTarget> rightMiniBracesTarget;
    std::vector<engine::Ref<BracesTarget>> startBraces;
    int _startTargetsCount = 0;

    office::EToothOperation OperationType() const override { return office::EToothOperation::SetBracesMechanic; }
    void Disable() override;
    void OnCreate() override;
    void OnActivate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void SetupTargets() override;
    void OnStart() override;
    void Tick() override;

    void HintTargets();
    void StopHintTarget(office::ToolTarget* target);
    void StopHintTargets();
    bool CheckCurrentPositionAndSetProgress();

    // The teeth still without a brace.
    std::vector<engine::Vec3> TargetPositions() const override;

private:
    void SetPiecesActive(bool active);
    void AimHintAtFirstTarget();
    void Fit(std::size_t targetIndex, std::size_t pieceIndex);
};

}  // namespace operations
