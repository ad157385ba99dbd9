#pragma once
// StickersMechanic: decorating the teeth. The targets are made under the mouth at set-up; the
// operation's own tool is not used (its collider is off), the player drags the tray's pieces: a
// design onto a bare tooth decorates it, the eraser onto a decorated tooth bares it again; a used
// piece is replaced by a fresh copy in the tray. The operation ends two seconds after the first
// moment every tooth is decorated; its progress stays 0.
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "operations/stickers.h"
#include "operations/stickers_target.h"
#include "operations/tray_pieces_operation.h"

namespace operations {

class StickersMechanic : public TrayPiecesOperation {
    DENTIST_COMPONENT(StickersMechanic, TrayPiecesOperation)
public:
    static void Reflect(engine::TypeBuilder<StickersMechanic>& t);

    std::shared_ptr<engine::Template> stickersTargetsTemplate;
    engine::Ref<engine::Transform> stickersRoot;
    std::vector<engine::Ref<Stickers>> stickers;

    office::EToothOperation OperationType() const override { return office::EToothOperation::StickersMechanic; }
    void SetupTargets() override;
    void OnStart() override;

    // Every target stays in the list for the whole operation; the bare ones are still to do.
    bool CheckCurrentPositionAndSetProgress() override;

protected:
    std::vector<TrayPiece*> Pieces() const override;
    bool IsDone(const office::ToolTarget& target) const override;

private:
    void Handle(office::ToolTarget& target, std::size_t pieceIndex);
    bool AllDecorated() const;

    bool endRequested_ = false;
};

}  // namespace operations
