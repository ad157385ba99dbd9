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

bool Decorated(const office::ToolTarget* target) {
    const auto* sticker = target ? target->GetComponent<StickersTarget>() : nullptr;
    return sticker && sticker->isTargetUsed;
}

}  // namespace

void StickersMechanic::Reflect(engine::TypeBuilder<StickersMechanic>& t) {
    t.Field("stickersTargetsTemplate", &StickersMechanic::stickersTargetsTemplate)
        .Field("stickersRoot", &StickersMechanic::stickersRoot)
        .Field("stickers", &StickersMechanic::stickers)
        .Method("HintTargets", &StickersMechanic::HintTargets)
        .Method("StopHintTargets", &StickersMechanic::StopHintTargets);
}

void StickersMechanic::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    if (iconObject) iconObject->SetActive(false);
}

void StickersMechanic::OnRelease(const engine::PointerEvent& event) {
    ToothOperation::OnRelease(event);
    for (auto& piece : stickers)
        if (piece) piece->EnableMoving();
}

void StickersMechanic::SetupTargets() {
    engine::GameObject* instance = InstantiateUnderMouth(stickersTargetsTemplate);
    if (!instance) return;
    office::DentistGameManager* driver = office::DentistGameManager::Instance();
    const bool fanged = driver && driver->currentCharacter && driver->currentCharacter->isUseFang;
    if (StickersRoot* root = instance->GetComponent<StickersRoot>(); root && fanged)
        for (auto& fang : root->Fangs())
            if (fang) fang->isFangTooth = true;
    for (auto& target : TargetsOn<office::ToolTarget>(instance)) targets.push_back(target);
    if (!targets.empty() && targets.front())
        if (engine::Transform* group = targets.front()->transform()->parent()) group->gameObject()->SetActive(true);
    for (auto& target : targets) {
        if (!target) continue;
        target->gameObject()->SetActive(true);
        if (auto* sticker = target->GetComponent<StickersTarget>()) sticker->Init();
        target->SetToothProgressBarActive(false);
    }
}

void StickersMechanic::OnStart() {
    AimHintAtFirstTarget();
    _startTargetsCount = static_cast<int>(targets.size());
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    SetupTouchComponents();
}

void StickersMechanic::AimHintAtFirstTarget() {
    if (targets.empty() || !targets.front()) return;
    const engine::Vec3 first = targets.front()->WorldPosition();
    endPos = {first.x, first.y};
}

void StickersMechanic::HintTargets() {
    for (auto& target : targets) {
        if (!target) continue;
        if (Decorated(target.Get())) target->DisableHint();
        else target->Hint();
    }
}

void StickersMechanic::StopHintTarget(office::ToolTarget* target) {
    if (target) target->DisableHint();
}

void StickersMechanic::StopHintTargets() {
    for (auto& target : targets) StopHintTarget(target.Get());
}

void StickersMechanic::Tick() {
    CheckCurrentPositionAndSetProgress();
    UpdateTotalProgressWithTargets(targets, _startTargetsCount);
}

bool StickersMechanic::CheckCurrentPositionAndSetProgress() {
    const auto hit = FindPieceOnTarget(targets, stickers, deviations);
    if (!hit) return false;
    Handle(*targets[hit->first], hit->second);
    return true;
}

void StickersMechanic::Handle(office::ToolTarget& target, std::size_t pieceIndex) {
    target.SetProgress(1);
    target.DisableHint();
    AimHintAtFirstTarget();
    Stickers* piece = stickers[pieceIndex].Get();
    const StickersType type = piece->stickersType;
    const bool eraser = type == StickersType::Empty;
    const bool decorated = Decorated(&target);
    if (decorated == eraser) {
        ReplaceWithFreshCopy(stickers, pieceIndex, stickersRoot ? stickersRoot.Get() : piece->transform()->parent());
        if (sound::SoundControl* soundControl = sound::SoundControl::Instance.Get())
            soundControl->PlayCustomEffectClip(toolAudioClip, std::nullopt, false);
    }
    if (auto* sticker = target.GetComponent<StickersTarget>()) sticker->UpdateView(type);
    HintTargets();
    if (!endRequested_ && AllDecorated()) {
        endRequested_ = true;
        EndMechanic(kEndDelay);
    }
    target.SetProgress(1);
}

bool StickersMechanic::AllDecorated() const {
    for (const auto& target : targets)
        if (!Decorated(target.Get())) return false;
    return true;
}

std::vector<engine::Vec3> StickersMechanic::TargetPositions() const {
    std::vector<engine::Vec3> out;
    for (const auto& target : targets)
        if (target && !Decorated(target.Get())) out.push_back(target->WorldPosition());
    return out;
}

}  // namespace operations
