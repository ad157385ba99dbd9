#pragma once
// StickersMechanic: decorating the teeth. The targets are made under the mouth at set-up; the
// operation's own tool is not used (its collider is off), the player drags the tray's pieces: a
// design onto a bare tooth decorates it, the eraser onto a decorated tooth bares it again; a used
// piece is replaced by a fresh copy in the tray. The operation ends two seconds after the first
// moment every tooth is decorated; its progress stays 0.
#include <memory>
#include <vector>

#include "engine/core/resources.h"
#include "office/tooth_operation.h"
#include "operations/stickers.h"
#include "operations/stickers_target.h"

namespace operations {

class StickersMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(StickersMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<StickersMechanic>& t);

    std::shared_ptr<engine::Template> stickersTargetsTemplate;
    // Every target, for the whole operation, in the order the work step walks them.
    std::vector<engine::Ref<office::ToolTarget>> targets;
    engine::Ref<engine::Transform> stickersRoot;
    std::vector<engine::Ref<Stickers>> stickers;
    int _startTargetsCount = 0;

    office::EToothOperation OperationType() const override { return office::EToothOperation::StickersMechanic; }
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void SetupTargets() override;
    void OnStart() override;
    void Tick() override;

    void HintTargets();
    void StopHintTarget(office::ToolTarget* target);
    void StopHintTargets();
    bool CheckCurrentPositionAndSetProgress();

    // The teeth still bare.
    std::vector<engine::Vec3> TargetPositions() const override;

private:
    void AimHintAtFirstTarget();
    void Handle(office::ToolTarget& target, std::size_t pieceIndex);
    bool AllDecorated() const;

    bool endRequested_ = false;
};

}  // namespace operations
