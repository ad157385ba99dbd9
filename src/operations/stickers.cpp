/*
 * Hides the tooth picture and outline of a tray piece while it is held: creation and release run
 * the TrayPiece handling first and then show them, whereas a press hides them before TrayPiece
 * handles it.
 */
#include "operations/stickers.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(Stickers)

void Stickers::Reflect(engine::TypeBuilder<Stickers>& t) {
    t.Field("stickersType", &Stickers::stickersType)
        .Field("toothRenderer", &Stickers::toothRenderer)
        .Field("outline", &Stickers::outline)
        .Field("stickerRenderer", &Stickers::stickerRenderer)
        .Method("SetupView", &Stickers::SetupView);
}

// A renderer that is already set is kept; the lookup on the piece's own object only fills an empty
// field.
void Stickers::FindPicture() {
    if (!stickerRenderer) stickerRenderer = GetComponent<engine::SpriteRenderer>();
}

void Stickers::OnCreate() {
    TrayPiece::OnCreate();
    SetupView(true);
}

void Stickers::OnPress(const engine::PointerEvent& event) {
    SetupView(false);
    TrayPiece::OnPress(event);
}

void Stickers::OnRelease(const engine::PointerEvent& event) {
    TrayPiece::OnRelease(event);
    SetupView(true);
}

void Stickers::SetupView(bool isEnabled) {
    if (toothRenderer) toothRenderer->SetEnabled(isEnabled);
    if (outline) outline->SetActive(isEnabled);
}

}  // namespace operations
