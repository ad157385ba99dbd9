/*
 * Runs the decorating of teeth with stickers dragged from the tray. SetupTargets spawns the tooth
 * targets, each position check looks for a piece lying on one of them, and Handle applies that
 * piece to that tooth. Whether a tooth counts as decorated is read from its isTargetUsed flag,
 * both for IsDone and for the end of the operation. No target is taken off the list here, so a
 * tooth can be decorated, bared and decorated again.
 */
#include "operations/stickers_mechanic.h"

#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "office/dentist_game_manager.h"
#include "office/dentist_skeleton_character.h"
#include "operations/mouth_targets.h"
#include "operations/stickers_root.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(StickersMechanic)

namespace {

constexpr float kEndDelay = 2;

// A null target, or one without a StickersTarget, counts as bare, so a dead entry in the list
// keeps AllDecorated false.
bool Decorated(const office::ToolTarget* target) {
    const auto* sticker = target ? target->GetComponent<StickersTarget>() : nullptr;
    return sticker && sticker->isTargetUsed;
}

}  // namespace

void StickersMechanic::Reflect(engine::TypeBuilder<StickersMechanic>& t) {
    t.Field("stickersTargetsTemplate", &StickersMechanic::stickersTargetsTemplate)
        .Field("stickersRoot", &StickersMechanic::stickersRoot)
        .Field("stickers", &StickersMechanic::stickers);
}

std::vector<TrayPiece*> StickersMechanic::Pieces() const {
    std::vector<TrayPiece*> pieces;
    for (const auto& piece : stickers) pieces.push_back(piece.Get());
    return pieces;
}

bool StickersMechanic::IsDone(const office::ToolTarget& target) const { return Decorated(&target); }

void StickersMechanic::SetupTargets() {
    engine::GameObject* instance = InstantiateUnderMouth(stickersTargetsTemplate);
    if (!instance) return;
    office::DentistGameManager* driver = office::DentistGameManager::Instance();
    const bool fanged = driver && driver->currentCharacter && driver->currentCharacter->isUseFang;
    // The fang flags must be set before the Init calls below, so that a target already knows its
    // kind when it initialises.
    if (StickersRoot* root = instance->GetComponent<StickersRoot>(); root && fanged)
        for (auto& fang : root->Fangs())
            if (fang) fang->isFangTooth = true;
    for (auto& target : TargetsOn<office::ToolTarget>(instance)) targets.push_back(target);
    ShowTargets();
    for (auto& target : targets) {
        if (!target) continue;
        if (auto* sticker = target->GetComponent<StickersTarget>()) sticker->Init();
        target->SetToothProgressBarActive(false);
    }
}

void StickersMechanic::OnStart() {
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    TrayPiecesOperation::OnStart();
}

bool StickersMechanic::CheckCurrentPositionAndSetProgress() {
    // The hit is a pair of indices: first into targets, second into stickers.
    const auto hit = FindPieceOnTarget(targets, stickers, Tolerance());
    if (!hit) return false;
    Handle(*targets[hit->first], hit->second);
    return true;
}

void StickersMechanic::Handle(office::ToolTarget& target, std::size_t pieceIndex) {
    target.SetProgress(1);
    target.DisableHint();
    AimHintAtFirstTarget();
    Stickers* piece = stickers[pieceIndex].Get();
    // The type is copied out before the tray slot is refilled, because UpdateView still needs it
    // afterwards.
    const StickersType type = piece->stickersType;
    const bool eraser = type == StickersType::Empty;
    const bool decorated = Decorated(&target);
    // Equal flags mean the piece changes something: a design (eraser false) on a bare tooth
    // (decorated false), or the eraser (true) on a decorated one (true). A design on a decorated
    // tooth, or the eraser on a bare one, uses up no piece and plays no sound, though UpdateView
    // still runs.
    if (decorated == eraser) {
        ReplaceWithFreshCopy(stickers, pieceIndex, stickersRoot ? stickersRoot.Get() : piece->transform()->parent());
        sound::SoundControl::PlayEffectOnce(toolAudioClip);
    }
    if (auto* sticker = target.GetComponent<StickersTarget>()) sticker->UpdateView(type);
    HintTargets();
    // The latch lets the end be requested once. During the two-second delay a tooth can be bared
    // and decorated again, which would otherwise request a second end.
    if (!endRequested_ && AllDecorated()) {
        endRequested_ = true;
        EndMechanic(kEndDelay);
    }
    target.SetProgress(1);
}

// An empty list would give true, but Handle is the caller and it works on an entry of targets, so
// the list has at least one.
bool StickersMechanic::AllDecorated() const {
    for (const auto& target : targets)
        if (!Decorated(target.Get())) return false;
    return true;
}

}  // namespace operations
