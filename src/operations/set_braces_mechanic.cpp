/*
 * Runs the brace-fitting step on top of the tray-pieces operation. SetupTargets has to come before
 * OnStart: it splits the two end targets off the list, and OnStart then copies what is left into
 * startBraces. From there targets shrinks by one with each fit, while startBraces keeps the full
 * row so that wires can still be drawn between braces already fitted. The operation ends when a
 * fit empties targets.
 */
#include "operations/set_braces_mechanic.h"

#include "engine/core/transform.h"
#include "operations/mouth_targets.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(SetBracesMechanic)

namespace {
constexpr float kEndDelay = 2;
}

void SetBracesMechanic::Reflect(engine::TypeBuilder<SetBracesMechanic>& t) {
    t.Field("bracesTargetsTemplate", &SetBracesMechanic::bracesTargetsTemplate)
        .Field("bracesRoot", &SetBracesMechanic::bracesRoot)
        .Field("braces", &SetBracesMechanic::braces);
}

void SetBracesMechanic::SetPiecesActive(bool active) {
    for (auto& piece : braces)
        if (piece) piece->gameObject()->SetActive(active);
}

void SetBracesMechanic::Disable() {
    TrayPiecesOperation::Disable();
    SetPiecesActive(false);
}

void SetBracesMechanic::OnCreate() {
    TrayPiecesOperation::OnCreate();
    HintTargets();
}

void SetBracesMechanic::OnActivate() {
    TrayPiecesOperation::OnActivate();
    SetPiecesActive(true);
}

void SetBracesMechanic::OnPress(const engine::PointerEvent& event) {
    TrayPiecesOperation::OnPress(event);
    HintTargets();
}

// An empty slot is passed on as null, so an index here is the same index in braces.
std::vector<TrayPiece*> SetBracesMechanic::Pieces() const {
    std::vector<TrayPiece*> pieces;
    for (const auto& piece : braces) pieces.push_back(piece.Get());
    return pieces;
}

void SetBracesMechanic::SetupTargets() {
    engine::GameObject* instance = InstantiateUnderMouth(bracesTargetsTemplate);
    std::vector<engine::Ref<office::ToolTarget>> found = TargetsOn<office::ToolTarget>(instance);
    // Pops before testing, so a target without a BracesTarget still leaves the list. With ten
    // targets found, the first call takes index 9 for the right end, the second index 8 for the
    // left, and indexes 0 to 7 remain as teeth to fit.
    auto takeLast = [&found]() -> BracesTarget* {
        if (found.empty()) return nullptr;
        office::ToolTarget* last = found.back().Get();
        found.pop_back();
        return last ? last->GetComponent<BracesTarget>() : nullptr;
    };
    rightMiniBracesTarget = takeLast();
    leftMiniBracesTarget = takeLast();
    targets.insert(targets.end(), found.begin(), found.end());
    ShowTargets();
}

void SetBracesMechanic::OnStart() {
    startBraces.clear();
    for (auto& target : targets)
        if (target) startBraces.emplace_back(target->GetComponent<BracesTarget>());
    TrayPiecesOperation::OnStart();
}

bool SetBracesMechanic::CheckCurrentPositionAndSetProgress() {
    const auto hit = FindPieceOnTarget(targets, braces, Tolerance());
    if (!hit) return false;
    Fit(hit->first, hit->second);
    return true;
}

void SetBracesMechanic::Fit(std::size_t targetIndex, std::size_t pieceIndex) {
    // Keeps its own reference, since the erase below drops the list entry while the target is
    // still needed for its view and progress.
    engine::Ref<office::ToolTarget> target = targets[targetIndex];
    Braces* piece = braces[pieceIndex].Get();
    sound::SoundControl::PlayEffectOnce(toolAudioClip);
    target->DisableHint();
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(targetIndex));
    AimHintAtFirstTarget();
    if (BracesTarget* fitted = target->GetComponent<BracesTarget>()) fitted->UpdateView(piece->braceType);
    for (auto& each : startBraces)
        if (each) each->MakeBracesLine();
    // Comes after braceType has been read, because the slot in braces gets a new piece here.
    ReplaceWithFreshCopy(braces, pieceIndex, bracesRoot ? bracesRoot.Get() : piece->transform()->parent());
    if (targets.empty()) {
        for (BracesTarget* end : {leftMiniBracesTarget.Get(), rightMiniBracesTarget.Get()}) {
            if (!end) continue;
            end->UpdateView(BraceType::Green);
            end->gameObject()->SetActive(true);
        }
        EndMechanic(kEndDelay);
    }
    if (target) target->SetProgress(1);
}

}  // namespace operations
