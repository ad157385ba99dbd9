/*
 * Keeps the decorated state of one tooth and draws the chosen design on it. Init fills in the
 * tooth and the sticker renderer where they are not set, so it belongs before the first
 * UpdateView. UpdateView turns a type into a design and writes it either to the sticker renderer
 * or, for a fang, to the tooth's own fang renderer. Hint and progress bar calls are passed on to
 * the related tooth and do nothing without one.
 */
#include "operations/stickers_target.h"

#include "engine/core/transform.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(StickersTarget)

void StickersTarget::Reflect(engine::TypeBuilder<StickersTarget>& t) {
    t.Field("relatedToothIndex", &StickersTarget::relatedToothIndex)
        .Field("relatedTooth", &StickersTarget::relatedTooth)
        .Field("stickerObj", &StickersTarget::stickerObj)
        .Field("colorSticker", &StickersTarget::colorSticker)
        .Field("gemSticker", &StickersTarget::gemSticker)
        .Field("leopardSticker", &StickersTarget::leopardSticker)
        .Field("stickerTypeSticker", &StickersTarget::stickerTypeSticker)
        .Field("tigerSticker", &StickersTarget::tigerSticker)
        .Field("isFangTooth", &StickersTarget::isFangTooth);
}

void StickersTarget::Init() {
    // A tooth that is already set is kept, and the hint is then not started here.
    if (!relatedTooth) {
        if (office::DentistGameManager* driver = office::DentistGameManager::Instance();
            driver && driver->skeletonCharacterMouth)
            relatedTooth = driver->skeletonCharacterMouth->GetToothByIndex(relatedToothIndex);
        Hint();
    }
    if (!currentObjectTransform) currentObjectTransform = transform();
    if (!stickerObj && transform()->childCount() > 0)
        stickerObj = transform()->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
}

const Sticker* StickersTarget::Design(StickersType stickersType) const {
    switch (stickersType) {
        case StickersType::Color: return &colorSticker;
        case StickersType::Gem: return &gemSticker;
        case StickersType::Leopard: return &leopardSticker;
        case StickersType::Tiger: return &tigerSticker;
        case StickersType::Stickers: return &stickerTypeSticker;
        case StickersType::Empty: return nullptr;
    }
    return nullptr;
}

// A design without a fang picture borrows the first design's that has one, so a fang never shows
// a blank sticker.
std::shared_ptr<engine::Sprite> StickersTarget::FangPicture(const Sticker& design) const {
    if (design.fang) return design.fang;
    // The order of this list decides the loan: if only gem and leopard have fang pictures, a tiger
    // design gets the gem one. When no design has one, the ordinary picture is the last resort.
    for (const Sticker* other : {&colorSticker, &gemSticker, &leopardSticker, &tigerSticker, &stickerTypeSticker})
        if (other->fang) return other->fang;
    return design.common;
}

void StickersTarget::UpdateView(StickersType stickersType, const std::shared_ptr<engine::Sprite>&) {
    if (stickersType == StickersType::Empty) {
        // Zero alpha hides the sticker while its sprite stays in place; the next design sets the
        // colour back to white.
        if (isTargetUsed && stickerObj) stickerObj->SetColor(engine::Color{1, 1, 1, 0});
        isTargetUsed = false;
        return;
    }
    const Sticker* design = Design(stickersType);
    // A decorated tooth refuses a further design until it is erased, so Gem dropped on a Color
    // tooth changes nothing.
    if (isTargetUsed || !design) return;
    if (stickerObj) stickerObj->SetColor(engine::Color::White());
    isTargetUsed = true;
    engine::SpriteRenderer* fang = relatedTooth ? relatedTooth->Fang() : nullptr;
    // The fang path needs both the flag and a fang renderer; if either is absent the ordinary
    // picture is used.
    if (!isFangTooth || !fang) {
        if (stickerObj) stickerObj->sprite = design->common;
    } else {
        fang->sprite = FangPicture(*design);
        if (stickerObj) {
            // The fang picture takes over the sticker's sorting layer and order, so it is drawn at
            // the depth the sticker would have had.
            fang->sortingLayerName = stickerObj->sortingLayerName;
            fang->sortingOrder = stickerObj->sortingOrder;
        }
    }
}

void StickersTarget::Hint() {
    if (relatedTooth) relatedTooth->HintTooth();
}

void StickersTarget::DisableHint() {
    if (relatedTooth) relatedTooth->DisableHint();
}

void StickersTarget::SetToothProgressBarActive(bool isActive) {
    if (relatedTooth) relatedTooth->SetToothProgressBarActive(isActive);
}

}  // namespace operations
