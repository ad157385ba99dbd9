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
#include "operations/braces.h"
#include "operations/braces_target.h"
#include "operations/tray_pieces_operation.h"

namespace operations {

class SetBracesMechanic : public TrayPiecesOperation {
    DENTIST_COMPONENT(SetBracesMechanic, TrayPiecesOperation)
public:
    static void Reflect(engine::TypeBuilder<SetBracesMechanic>& t);

    std::shared_ptr<engine::Template> bracesTargetsTemplate;
    engine::Ref<engine::Transform> bracesRoot;
    std::vector<engine::Ref<Braces>> braces;
    engine::Ref<BracesTarget> leftMiniBracesTarget;
    engine::Ref<BracesTarget> rightMiniBracesTarget;
    std::vector<engine::Ref<BracesTarget>> startBraces;

    office::EToothOperation OperationType() const override { return office::EToothOperation::SetBracesMechanic; }
    void Disable() override;
    void OnCreate() override;
    void OnActivate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void SetupTargets() override;
    void OnStart() override;

    // Targets leave the list as they get their brace.
    bool CheckCurrentPositionAndSetProgress() override;

protected:
    std::vector<TrayPiece*> Pieces() const override;

private:
    void SetPiecesActive(bool active);
    void Fit(std::size_t targetIndex, std::size_t pieceIndex);
};

}  // namespace operations
