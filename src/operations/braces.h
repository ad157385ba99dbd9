#pragma once
// Braces: one brace of one colour in the braces tray. It fades in when it appears (a fresh copy
// replaces every brace that has been fitted to a tooth).
#include "engine/core/type_macros.h"
#include "operations/brace_type.h"
#include "operations/tray_piece.h"

namespace operations {

class Braces : public TrayPieceOf<Braces> {
    DENTIST_COMPONENT(Braces, TrayPiece)
public:
    static void Reflect(engine::TypeBuilder<Braces>& t);

    BraceType braceType = BraceType::Blue;
    engine::Ref<engine::SpriteRenderer> bracePart;

    engine::SpriteRenderer* Picture() const override { return bracePart.Get(); }
    void OnActivate() override;

protected:
    void FindPicture() override;

private:
    engine::Routine FadeIn();
};

}  // namespace operations
