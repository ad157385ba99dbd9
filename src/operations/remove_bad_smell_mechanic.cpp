/*
 * Runs the spraying from Tick in two phases: waiting for the tool to reach the smell, then
 * spraying by itself until little of the smell is left. isMechanicInprogress marks the second
 * phase and is also what IsLockedOn returns, so setting it shuts out releases and the return.
 * smellAlphaCoefficient falls with frame time and feeds both the operation's progress and the
 * target's.
 */
#include "operations/remove_bad_smell_mechanic.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(RemoveBadSmellMechanic)

namespace {
constexpr float kGlideSeconds = 0.5f;
constexpr float kGlideShare = 0.75f;
constexpr float kSmellLeftAtEnd = 0.1f;
}  // namespace

void RemoveBadSmellMechanic::Reflect(engine::TypeBuilder<RemoveBadSmellMechanic>& t) {
    t.Field("target", &RemoveBadSmellMechanic::target)
        .Field("targetOffset", &RemoveBadSmellMechanic::targetOffset)
        .Field("sprayAnimation", &RemoveBadSmellMechanic::sprayAnimation);
}

void RemoveBadSmellMechanic::OnStart() {
    if (!target) return;
    AimHintAt(target->transform());
    // Stays null when the target has no pus spot; FinishSpraying then skips that part.
    pusTarget = target->gameObject()->GetComponent<PusTarget>();
}

void RemoveBadSmellMechanic::OnDeactivate() {
    LockOnTool::OnDeactivate();
    isMechanicInprogress = false;
}

bool RemoveBadSmellMechanic::InWorkPosition() const {
    if (target && TipOnSpot(target->transform()->position())) return true;
    return IsUserMouseOnTarget(target.Get());
}

void RemoveBadSmellMechanic::Tick() {
    if (!IsToolPicked() || isAnimated || !target) return;
    // The position matters only until the lock; afterwards spraying goes on wherever the finger
    // is.
    if (!isMechanicInprogress) {
        if (!InWorkPosition()) {
            if (sprayAnimation) sprayAnimation->SetActive(false);
            return;
        }
        StartSpraying();
    }
    if (sprayAnimation) sprayAnimation->SetActive(true);
    // From 1 down to 0.1 takes 0.9 of the duration: with 5 s, about 4.5 s. The frame that locks
    // the tool already counts.
    smellAlphaCoefficient -= static_cast<float>(engine::Time::Get().deltaTime) /
                             shell::GameSettings::Get().BAD_SMELL_MECHANIC_DURATION;
    PlayToolOperationClip();
    if (smellAlphaCoefficient > kSmellLeftAtEnd) {
        OnProgress(1 - smellAlphaCoefficient);
        target->SetProgress(1 - smellAlphaCoefficient);
        return;
    }
    FinishSpraying();
}

void RemoveBadSmellMechanic::StartSpraying() {
    isMechanicInprogress = true;
    DisableMoving();
    if (!graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    const engine::Vec3 from = graphic->position();
    const engine::Vec3 to = target->transform()->position() + targetOffset;
    // Covers three quarters of the way: from x = 0 to a goal at x = 4 the graphic stops at 3. Tick
    // doesn't wait for the glide.
    engine::DOMove(graphic, from + (to - from) * kGlideShare, kGlideSeconds);
}

void RemoveBadSmellMechanic::FinishSpraying() {
    PlayToolOperationClip();
    // Jumps over the last tenth, so target and operation both end at exactly full progress.
    smellAlphaCoefficient = 0;
    target->SetProgress(1);
    OnProgress(1);
    EndMechanic(1);
    ShowRewardEffect({endPos.x, endPos.y, 0});
    engine::Ref<PusTarget> pus = pusTarget;
    // Switching the tool off runs OnDeactivate, which clears the lock, so progress, reward and end
    // are reported before this.
    gameObject()->SetActive(false);
    if (graphicObject) graphicObject->SetActive(false);
    if (pus) {
        pus->isTargetActive = false;
        pus->gameObject()->SetActive(false);
    }
}

std::vector<engine::Vec3> RemoveBadSmellMechanic::TargetPositions() const {
    if (!target || isMechanicInprogress || IsFinished()) return {};
    return {target->transform()->position()};
}

}  // namespace operations
