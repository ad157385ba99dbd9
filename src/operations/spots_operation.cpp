/*
 * Keeps the list of spots still to do and gives derived tools the steps to work through it.
 * Creation and each press show the hint through the virtual TargetHint, and OnStart fixes the
 * count that progress is later reported against. A derived work step finds the spot under the
 * working point, raises its progress and retires it with CompleteSpot, which shifts the indexes of
 * the spots behind it.
 */
#include "operations/spots_operation.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"
#include "operations/within_deviations.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(SpotsOperation)

void SpotsOperation::Reflect(engine::TypeBuilder<SpotsOperation>& t) {
    t.Field("targets", &SpotsOperation::targets)
        .Method("HintTargets", &SpotsOperation::HintTargets)
        .Method("StopHintTargets", &SpotsOperation::StopHintTargets);
}

// TargetHint may be overridden, so a derived class has to prepare whatever its hint reads before
// calling this.
void SpotsOperation::OnCreate() {
    ToothOperation::OnCreate();
    TargetHint();
}

void SpotsOperation::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    TargetHint();
    if (iconObject) iconObject->SetActive(false);
}

// Only the first spot's parent is switched on, so the spots are expected to share one group.
void SpotsOperation::ShowSpotsWithoutToothOutlines() {
    if (!targets.empty() && targets.front())
        if (engine::Transform* group = targets.front()->transform()->parent()) group->gameObject()->SetActive(true);
    for (auto& target : targets) {
        if (!target) continue;
        target->gameObject()->SetActive(true);
        target->SetToothProgressBarActive(false);
    }
}

void SpotsOperation::ResetSpotsProgress() {
    for (auto& target : targets)
        if (target) target->ResetProgress();
}

// The count has to be taken before any spot is retired, as the list only holds what is left.
void SpotsOperation::OnStart() {
    AimHintAtFirstTarget();
    _startTargetsCount = static_cast<int>(targets.size());
    SetupTouchComponents();
}

void SpotsOperation::HintTargets() {
    for (auto& target : targets)
        if (target) target->Hint();
}

void SpotsOperation::StopHintTarget(office::ToolTarget* target) {
    if (target) target->DisableHint();
}

void SpotsOperation::StopHintTargets() {
    for (auto& target : targets) StopHintTarget(target.Get());
}

std::vector<engine::Vec3> SpotsOperation::TargetPositions() const {
    std::vector<engine::Vec3> positions;
    for (const auto& target : targets)
        if (target) positions.push_back(target->WorldPosition());
    return positions;
}

bool SpotsOperation::IsOnSpot(const office::ToolTarget& spot) const {
    const engine::Vec3 w = WorkingPoint();
    return WithinDeviations(w, spot.WorldPosition(), Tolerance());
}

int SpotsOperation::FirstSpotUnderWorkingPoint() const {
    for (int i = 0; i < static_cast<int>(targets.size()); ++i)
        if (targets[i] && IsOnSpot(*targets[i])) return i;
    return -1;
}

// With a box of 0.5 and releaseBoxes 2, a point 0.8 from the locked spot runs `left` but keeps the
// lock; at 1.1 the lock is freed. Until then other spots get no work, even with the point in their
// box. After a release, a spot later in the list can take the lock in the same frame.
void SpotsOperation::WalkWithLock(engine::Ref<office::ToolTarget>& lock, float releaseBoxes,
                                  const std::function<bool(int, office::ToolTarget&)>& work,
                                  const std::function<void()>& left) {
    const engine::Vec3 w = WorkingPoint();
    const engine::Vec2 box = Tolerance();
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        engine::Ref<office::ToolTarget> s = targets[i];
        if (!s) continue;
        const engine::Vec3 c = s->WorldPosition();
        const float a = std::fabs(w.x - c.x);
        const float b = std::fabs(w.y - c.y);
        if (!(a < box.x && b < box.y)) {
            if (lock == s) {
                if (left) left();
                if (a > releaseBoxes * box.x || b > releaseBoxes * box.y) lock = nullptr;
            }
            continue;
        }
        if (!lock) lock = s;
        else if (lock != s) continue;
        if (work(i, *s)) {
            lock = nullptr;
            // Balances the loop's ++i: when index 1 of three is removed, the old index 2 is
            // examined next as index 1. `work` may therefore answer true only if it removed the
            // spot, or the same one would be walked again.
            --i;
        }
    }
}

std::vector<engine::Vec3> SpotsOperation::TargetPositionsLockedFirst(const office::ToolTarget* lock) const {
    std::vector<engine::Vec3> positions;
    if (lock) positions.push_back(lock->WorldPosition());
    for (const auto& target : targets)
        if (target && target.Get() != lock) positions.push_back(target->WorldPosition());
    return positions;
}

// The entry at `index` must not be null. The hint is aimed after the erase, so that the front is
// already the next spot.
bool SpotsOperation::CompleteSpot(int index) {
    office::ToolTarget* spot = targets[index].Get();
    spot->SetProgress(1);
    spot->DisableHint();
    targets.erase(targets.begin() + index);
    AimHintAtFirstTarget();
    return targets.empty();
}

// Only computes; the caller stores the result. It is not capped: 0.85 at speed 3 over a 0.02 s
// frame gives 0.91, which passes kSpotDone.
float SpotsOperation::ProgressAfterFrame(const office::ToolTarget& spot, float speed) {
    return spot.ProgressOnTarget() + static_cast<float>(engine::Time::Get().deltaTime) * speed;
}

// With no spot left, endPos keeps its last value.
void SpotsOperation::AimHintAtFirstTarget() {
    if (targets.empty() || !targets.front()) return;
    const engine::Vec3 first = targets.front()->WorldPosition();
    endPos = {first.x, first.y};
}

void SpotsOperation::PlayToolClipAtEffectVolume(float factor) {
    if (sound::SoundControl* soundControl = sound::SoundControl::Instance()) {
        soundControl->SetWorkingEffectVolume(factor);
        soundControl->PlayCustomEffectClip(toolAudioClip, std::nullopt, false);
    }
}

void SpotsOperation::RunParticle(engine::ParticleSystem* particle, bool run, bool hideWhenStopped) {
    if (!particle) return;
    if (run) {
        particle->gameObject()->SetActive(true);
        particle->Play();
        return;
    }
    if (hideWhenStopped) particle->gameObject()->SetActive(false);
    particle->Stop();
}

// Without a driver or a mouth the effect is shown at the default vector instead of being dropped.
void SpotsOperation::ShowRewardEffectAtMouth() {
    office::DentistGameManager* manager = office::DentistGameManager::Instance();
    const bool hasMouth = manager && manager->skeletonCharacterMouth;
    ShowRewardEffect(hasMouth ? manager->skeletonCharacterMouth->transform()->position() : engine::Vec3{});
}

}  // namespace operations
