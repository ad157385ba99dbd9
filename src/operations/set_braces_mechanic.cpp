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
        .Field("braces", &SetBracesMechanic::braces)
        .Method("HintTargets", &SetBracesMechanic::HintTargets)
        .Method("StopHintTargets", &SetBracesMechanic::StopHintTargets);
}

void SetBracesMechanic::SetPiecesActive(bool active) {
    for (auto& piece : braces)
        if (piece) piece->gameObject()->SetActive(active);
}

void SetBracesMechanic::Disable() {
    ToothOperation::Disable();
    SetPiecesActive(false);
}

void SetBracesMechanic::OnCreate() {
    ToothOperation::OnCreate();
    HintTargets();
}

void SetBracesMechanic::OnActivate() {
    ToothOperation::OnActivate();
    SetPiecesActive(true);
}

void SetBracesMechanic::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    HintTargets();
    if (iconObject) iconObject->SetActive(false);
}

void SetBracesMechanic::OnRelease(const engine::PointerEvent& event) {
    ToothOperation::OnRelease(event);
    for (auto& piece : braces)
        if (piece) piece->EnableMoving();
}

void SetBracesMechanic::SetupTargets() {
    engine::GameObject* instance = InstantiateUnderMouth(bracesTargetsTemplate);
    std::vector<engine::Ref<office::ToolTarget>> found = TargetsOn<office::ToolTarget>(instance);
    auto takeLast = [&found]() -> BracesTarget* {
        if (found.empty()) return nullptr;
        office::ToolTarget* last = found.back().Get();
        found.pop_back();
        return last ? last->GetComponent<BracesTarget>() : nullptr;
    };
    rightMiniBracesTarget = takeLast();
    leftMiniBracesTarget = takeLast();
    targets.insert(targets.end(), found.begin(), found.end());
    if (!targets.empty() && targets.front())
        if (engine::Transform* group = targets.front()->transform()->parent()) group->gameObject()->SetActive(true);
    for (auto& target : targets)
        if (target) target->gameObject()->SetActive(true);
}

void SetBracesMechanic::OnStart() {
    AimHintAtFirstTarget();
    _startTargetsCount = static_cast<int>(targets.size());
    startBraces.clear();
    for (auto& target : targets)
        if (target) startBraces.emplace_back(target->GetComponent<BracesTarget>());
    SetupTouchComponents();
}

void SetBracesMechanic::AimHintAtFirstTarget() {
    if (targets.empty() || !targets.front()) return;
    const engine::Vec3 first = targets.front()->WorldPosition();
    endPos = {first.x, first.y};
}

void SetBracesMechanic::HintTargets() {
    for (auto& target : targets)
        if (target) target->Hint();
}

void SetBracesMechanic::StopHintTarget(office::ToolTarget* target) {
    if (target) target->DisableHint();
}

void SetBracesMechanic::StopHintTargets() {
    for (auto& target : targets) StopHintTarget(target.Get());
}

void SetBracesMechanic::Tick() {
    CheckCurrentPositionAndSetProgress();
    UpdateTotalProgressWithTargets(targets, _startTargetsCount);
}

bool SetBracesMechanic::CheckCurrentPositionAndSetProgress() {
    const auto hit = FindPieceOnTarget(targets, braces, deviations);
    if (!hit) return false;
    Fit(hit->first, hit->second);
    return true;
}

void SetBracesMechanic::Fit(std::size_t targetIndex, std::size_t pieceIndex) {
    engine::Ref<office::ToolTarget> target = targets[targetIndex];
    Braces* piece = braces[pieceIndex].Get();
    if (sound::SoundControl* soundControl = sound::SoundControl::Instance.Get())
        soundControl->PlayCustomEffectClip(toolAudioClip, std::nullopt, false);
    target->DisableHint();
    targets.erase(targets.begin() + static_cast<std::ptrdiff_t>(targetIndex));
    AimHintAtFirstTarget();
    if (BracesTarget* fitted = target->GetComponent<BracesTarget>()) fitted->UpdateView(piece->braceType);
    for (auto& each : startBraces)
        if (each) each->MakeBracesLine();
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

std::vector<engine::Vec3> SetBracesMechanic::TargetPositions() const {
    std::vector<engine::Vec3> out;
    for (const auto& target : targets)
        if (target) out.push_back(target->WorldPosition());
    return out;
}

}  // namespace operations
