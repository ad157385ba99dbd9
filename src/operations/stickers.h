#pragma once
// Stickers: one sticker design (or the eraser) in the stickers tray. While held, the tooth picture
// under it and its outline in the tray are hidden.
#include "operations/stickers_type.h"
#include "operations/tray_piece.h"

namespace operations {

class Stickers : public TrayPieceOf<Stickers> {
    DENTIST_COMPONENT(Stickers, TrayPiece)
public:
    static void Reflect(engine::TypeBuilder<Stickers>& t);

    StickersType stickersType = StickersType::Color;
    engine::Ref<engine::SpriteRenderer> toothRenderer;
    engine::Ref<engine::GameObject> outline;
    engine::Ref<engine::SpriteRenderer> stickerRenderer;

    engine::SpriteRenderer* Picture() const override { return stickerRenderer.Get(); }
    void OnCreate() override;
    void OnPress(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;

    // Shows (or hides) the tooth picture and the outline of the piece in the tray.
    void SetupView(bool isEnabled);

protected:
    void FindPicture() override;
};

}  // namespace operations
