#include "operations/tooth_stone_mechanic.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothStoneMechanic)

namespace {
constexpr float kSpotDone = 0.9f;
constexpr float kWorkingEffectVolume = 0.35f;
}  // namespace

void ToothStoneMechanic::Reflect(engine::TypeBuilder<ToothStoneMechanic>& t) {
    t.Field("targets", &ToothStoneMechanic::targets)
        .Field("toolParticle", &ToothStoneMechanic::toolParticle)
        .Method("HintTargets", &ToothStoneMechanic::HintTargets)
        .Method("StopHintTargets", &ToothStoneMechanic::StopHintTargets);
}

void ToothStoneMechanic::OnCreate() {
    ToothOperation::OnCreate();
    HintTargets();
}

void ToothStoneMechanic::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    HintTargets();
    if (iconObject) iconObject->SetActive(false);
}

void ToothStoneMechanic::SetupTargets() {
    if (!targets.empty() && targets.front())
        if (engine::Transform* group = targets.front()->transform()->parent()) group->gameObject()->SetActive(true);
    for (auto& target : targets) {
        if (!target) continue;
        target->gameObject()->SetActive(true);
        target->SetToothProgressBarActive(false);
    }
    startTargetsCount = static_cast<int>(targets.size());
    AimHintAtFirstTarget();
}

void ToothStoneMechanic::AimHintAtFirstTarget() {
    if (targets.empty() || !targets.front()) return;
    const engine::Vec3 first = targets.front()->WorldPosition();
    endPos = {first.x, first.y};
}

void ToothStoneMechanic::HintTargets() {
    for (auto& target : targets)
        if (target) target->Hint();
}

void ToothStoneMechanic::StopHintTarget(office::ToolTarget* target) {
    if (target) target->DisableHint();
}

void ToothStoneMechanic::StopHintTargets() {
    for (auto& target : targets) StopHintTarget(target.Get());
}

void ToothStoneMechanic::StopParticle() {
    if (toolParticle) toolParticle->Stop();
}

void ToothStoneMechanic::Tick() {
    if (isToolPicked) CheckCurrentPositionAndSetProgress();
    else StopParticle();
    UpdateTotalProgressWithTargets(targets, startTargetsCount);
}

void ToothStoneMechanic::CheckCurrentPositionAndSetProgress() {
    const engine::Vec3 w = WorkingPoint();
    const float speed = shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED;
    const float dt = static_cast<float>(engine::Time::Get().deltaTime);
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        office::ToolTarget* s = targets[i].Get();
        if (!s) continue;
        const engine::Vec3 c = s->WorldPosition();
        const float a = std::fabs(w.x - c.x);
        const float b = std::fabs(w.y - c.y);
        if (!(a < deviations.x && b < deviations.y)) {
            if (currentTarget == s) {
                StopParticle();
                if (a > 2 * deviations.x && b > 2 * deviations.y) currentTarget = nullptr;
            }
            continue;
        }
        if (!currentTarget) currentTarget = s;
        else if (currentTarget != s) continue;

        if (sound::SoundControl* soundControl = sound::SoundControl::Instance.Get()) {
            soundControl->SetEffectVolumeCoefficient(kWorkingEffectVolume);
            soundControl->PlayCustomEffectClip(toolAudioClip, std::nullopt, false);
        }
        if (toolParticle) toolParticle->Play();
        float p = s->ProgressOnTarget() + dt * speed;
        if (p > kSpotDone) {
            s->SetProgress(1);
            s->DisableHint();
            targets.erase(targets.begin() + i);
            if (!targets.empty()) {
                AimHintAtFirstTarget();
            } else {
                ShowRewardEffect(c);
                EndMechanic(1);
            }
            currentTarget = nullptr;
            StopParticle();
            --i;
            p = 1;
        }
        if (engine::SpriteRenderer* sprite = s->targetSpriteRenderer.Get()) sprite->SetAlpha(1 - p);
        s->SetProgress(p);
    }
}

std::vector<engine::Vec3> ToothStoneMechanic::TargetPositions() const {
    // The spot the tool is locked on is the only one it can clean next.
    std::vector<engine::Vec3> positions;
    if (currentTarget) positions.push_back(currentTarget->WorldPosition());
    for (const auto& target : targets)
        if (target && target != currentTarget) positions.push_back(target->WorldPosition());
    return positions;
}

}  // namespace operations
