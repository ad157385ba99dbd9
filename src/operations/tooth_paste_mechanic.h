#pragma once
// ToothPasteMechanic: putting paste on the teeth. Every spot gets an invisible blob of paste at
// set-up. The first spot in list order that the tube's working point reaches is taken at once
// (one a frame): the tube sound plays and the spot's blob grows by itself while the player moves
// on. The operation ends a second after the last spot's blob is full.
#include <memory>

#include "engine/core/scene_loader.h"
#include "operations/spots_operation.h"

namespace operations {

class ToothPasteMechanic : public SpotsOperation {
    DENTIST_COMPONENT(ToothPasteMechanic, SpotsOperation)
public:
    static void Reflect(engine::TypeBuilder<ToothPasteMechanic>& t);

    std::shared_ptr<engine::Template> pasteTemplate;
    // The tube's squirt: shown when a spot is taken, hidden when the tube is let go.
    engine::Ref<engine::GameObject> pasteParticleSystem;

    office::EToothOperation OperationType() const override { return office::EToothOperation::ToothPasteMechanic; }
    void OnPress(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void SetupTargets() override;
    void Tick() override;

    void CheckCurrentPositionAndSetProgress();

    // The blobs made at set-up, one per spot.
    const std::vector<engine::Ref<engine::SpriteRenderer>>& ToothPasteObjects() const { return _toothPasteObjects; }

private:
    std::vector<engine::Ref<engine::SpriteRenderer>> _toothPasteObjects;
    engine::Connection spotFilled_;
};

}  // namespace operations
