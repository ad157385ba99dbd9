#pragma once
// TrayPiecesOperation: an operation played by dragging pieces out of a tray onto teeth (braces,
// stickers). It keeps the targets made under the mouth, hints the ones still to do, aims the hand
// hint at the first, lets the pieces move again when the tool is let go, and each frame applies a
// piece that lies inside a target's box and updates the progress.
#include <vector>

#include "office/tool_target.h"
#include "office/tooth_operation.h"
#include "operations/tray_piece.h"

namespace operations {

class TrayPiecesOperation : public office::ToothOperation {
    DENTIST_COMPONENT(TrayPiecesOperation, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<TrayPiecesOperation>& t);

    // In the order the work step walks them.
    std::vector<engine::Ref<office::ToolTarget>> targets;
    int _startTargetsCount = 0;

    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnStart() override;
    void Tick() override;

    // Hints the targets still to do; the others stop hinting.
    void HintTargets();
    void StopHintTarget(office::ToolTarget* target);
    void StopHintTargets();
    // Applies the first piece inside a target's box; false when no piece is on a target.
    virtual bool CheckCurrentPositionAndSetProgress() = 0;

    // The targets still to do.
    std::vector<engine::Vec3> TargetPositions() const override;

protected:
    // The tray's pieces.
    virtual std::vector<TrayPiece*> Pieces() const = 0;
    // A target kept in the list that needs nothing more.
    virtual bool IsDone(const office::ToolTarget&) const { return false; }
    void AimHintAtFirstTarget();
    // Switches on the targets and the group that holds them.
    void ShowTargets();
};

}  // namespace operations
