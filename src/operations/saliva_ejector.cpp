/*
 * Lets saliva build up in three sprite stages and then sucks it away with the tool. SetupMiniGame
 * resets everything and starts the timed build-up; StartMechanic cuts that short, shows the stages
 * in full and lets the tool move. When the held tip reaches the second stage, Tick locks the tool
 * and StartSuction runs the fades and the progress routine side by side, both timed by the tool's
 * clip. Complete then restores the tool and reports to the driver. While isAnimated is set, Tick
 * does nothing and the tool cannot return to its start.
 */
#include "operations/saliva_ejector.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(SalivaEjector)

namespace {

constexpr float kSnapSeconds = 0.2f;
constexpr float kCompleteDelay = 1;
// White with zero alpha: the stages are set to white before suction, so fading to this colour
// changes only their opacity.
constexpr engine::Color kClear{1, 1, 1, 0};

// The office driver's flag; nothing without a driver.
void SetSalivaMechanicNeeded(bool needed) {
    if (office::DentistGameManager* driver = office::DentistGameManager::Instance())
        driver->IsNeedToStartSalivaEjectorMechanic = needed;
}

void Show(engine::SpriteRenderer* stage, bool shown) {
    if (stage) stage->gameObject()->SetActive(shown);
}

// Fades the stage in from nothing over `seconds`.
void FadeIn(engine::SpriteRenderer* stage, float seconds) {
    if (!stage) return;
    // Alpha is cleared before the object is activated, so the stage cannot flash at its old
    // opacity.
    stage->SetAlpha(0);
    stage->gameObject()->SetActive(true);
    engine::DOFade(stage, 1, seconds);
}

}  // namespace

engine::Routine SalivaEjector::BuildUp(engine::Ref<SalivaEjector> ejector, float seconds) {
    co_await engine::WaitRealtime(seconds);
    engine::Engine* engine = engine::Engine::Current();
    // The wait outlasts this call, so the engine may have stopped, the ejector may be gone or the
    // player may have begun; in each case the build-up is dropped.
    if (!engine || !engine->isRunning() || !ejector || ejector->started_) co_return;
    // With 2 seconds per state, the second stage fades in from 2 s to 4 s while the first fades
    // out from 3 s to 5 s, so the two overlap.
    if (ejector->firstStage) engine::DOFade(ejector->firstStage.Get(), 0, seconds).SetDelay(seconds / 2);
    FadeIn(ejector->secondStage.Get(), seconds);
}

void SalivaEjector::Reflect(engine::TypeBuilder<SalivaEjector>& t) {
    t.Field("firstStage", &SalivaEjector::firstStage)
        .Field("secondStage", &SalivaEjector::secondStage)
        .Field("thirdStage", &SalivaEjector::thirdStage)
        .Field("timeBetweenChangingStates", &SalivaEjector::timeBetweenChangingStates)
        .Field("targetPosition", &SalivaEjector::targetPosition)
        .Field("tollParticleSystem", &SalivaEjector::tollParticleSystem)
        .Method("SetupMiniGame", &SalivaEjector::SetupMiniGame)
        .Method("EnableSalivaObjects", &SalivaEjector::EnableSalivaObjects)
        .Method("DisableSalivaObjects", &SalivaEjector::DisableSalivaObjects);
}

engine::BoxCollider2D* SalivaEjector::Collider() const { return gameObject()->GetComponent<engine::BoxCollider2D>(); }

void SalivaEjector::OnStart() {
    if (secondStage) AimHintAt(secondStage->transform());
}

void SalivaEjector::OnPress(const engine::PointerEvent& event) {
    LockOnTool::OnPress(event);
    if (iconObject) iconObject->SetActive(false);
}

void SalivaEjector::ReturnToStartPos() {
    // Letting go during the snap or the suction must not pull the tool away.
    if (!isAnimated) LockOnTool::ReturnToStartPos();
}

void SalivaEjector::StartMechanic() {
    LockOnTool::StartMechanic();
    // Tells a BuildUp that is still waiting to quit, so it cannot start fading stages that are now
    // in use.
    started_ = true;
    if (engine::BoxCollider2D* collider = Collider()) collider->SetEnabled(true);
    EnableSalivaObjects();
    EnableMoving();
}

// ---- the saliva stages -------------------------------------------------------------------------

void SalivaEjector::SetupMiniGame() {
    // Cleared before DisableSalivaObjects, whose simulated release could not send the tool back
    // while this is set. That call also hides the stages, so it has to come before the first one
    // fades in.
    isAnimated = false;
    started_ = false;
    DisableSalivaObjects();
    SetSalivaMechanicNeeded(true);
    FadeIn(firstStage.Get(), timeBetweenChangingStates);
    engine::StartContinuation(BuildUp(engine::Ref<SalivaEjector>(this), timeBetweenChangingStates));
}

void SalivaEjector::EnableSalivaObjects() {
    for (engine::SpriteRenderer* stage : {firstStage.Get(), secondStage.Get(), thirdStage.Get()}) {
        if (!stage) continue;
        // A build-up fade may still be running and would otherwise go on changing the colour set
        // below.
        engine::KillTweensOf(stage);
        stage->gameObject()->SetActive(true);
        stage->SetColor(engine::Color::White());
    }
}

void SalivaEjector::DisableSalivaObjects() {
    for (engine::SpriteRenderer* stage : {firstStage.Get(), secondStage.Get(), thirdStage.Get()}) Show(stage, false);
    isTargetFinded = false;
    // A blank pointer event goes through the tool's own handlers as if the player had let go,
    // which ends any hold without real input.
    const engine::PointerEvent release{};
    OnRelease(release);
    OnClick(release);
}

// ---- suction -----------------------------------------------------------------------------------

void SalivaEjector::Tick() {
    // During suction this early return also keeps the code below from switching the particles off.
    if (isAnimated || !IsMechanicActive()) return;
    if (!IsToolPicked() || !secondStage || !TipOnSpot(secondStage->transform()->position())) {
        if (tollParticleSystem) tollParticleSystem->SetActive(false);
        return;
    }
    DisableMoving();
    // Set before the snap tween starts, so the following frames cannot trigger a second lock.
    isAnimated = true;
    isTargetFinded = true;
    if (!graphicObject) return;
    engine::DOMove(graphicObject->transform(), targetPosition, kSnapSeconds)
        .OnComplete([self = engine::Ref<SalivaEjector>(this)] {
            if (self) self->StartSuction();
        });
}

void SalivaEjector::StartSuction() {
    PlayToolOperationClip();
    if (tollParticleSystem) tollParticleSystem->SetActive(true);
    // Without a clip the length is 0: the fades take no time and Progress goes straight to its
    // closing delay.
    const float length = toolAudioClip ? static_cast<float>(toolAudioClip->Length()) : 0;
    StartRoutine(Progress(length));
    const float third = length / 3;
    engine::Ref<SalivaEjector> self(this);
    // Fades one stage, hides it and then calls the next step. A missing stage passes straight on,
    // so the chain still reaches its end. For a 6-second clip each stage takes 2 seconds.
    auto fadeOut = [third](engine::SpriteRenderer* stage, std::function<void()> then) {
        if (!stage) {
            then();
            return;
        }
        engine::DOColor(stage, kClear, third).OnComplete([stageRef = engine::Ref<engine::SpriteRenderer>(stage), then] {
            if (stageRef) stageRef->gameObject()->SetActive(false);
            then();
        });
    };
    // The nested callbacks hold their own copies of the helper and a reference to the ejector,
    // because they run long after this method has returned.
    fadeOut(firstStage.Get(), [self, fadeOut] {
        if (!self) return;
        fadeOut(self->secondStage.Get(), [self, fadeOut] {
            if (!self) return;
            fadeOut(self->thirdStage.Get(), [self] {
                if (!self) return;
                // Reached when the last fade ends. With all three stages and a 6-second clip that
                // is at about 6 s, and Complete follows at about 7 s, which leaves the reward
                // effect a second on screen.
                if (self->graphicObject) self->graphicObject->SetActive(false);
                if (self->secondStage) self->ShowRewardEffect(self->secondStage->transform()->position());
            });
        });
    });
}

engine::Routine SalivaEjector::Progress(float length) {
    for (float left = length; left > 0;) {
        left -= static_cast<float>(engine::Time::Get().deltaTime);
        // Reports the share of the clip that has passed: with 1.5 s left of 6, the value is 0.75.
        OnProgress(length > 0 ? 1 - left / length : 1);
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(kCompleteDelay);
    Complete();
}

void SalivaEjector::Complete() {
    // The tool is put back first: the driver deactivates this object when it moves on.
    if (secondStage) secondStage->gameObject()->SetActive(false);
    SetSalivaMechanicNeeded(false);
    transform()->SetLocalPosition(startLocalPos);
    ChangeState(office::OperationStep::Stop);
    // The tool stays untouchable until StartMechanic enables the collider again.
    if (engine::BoxCollider2D* collider = Collider()) collider->SetEnabled(false);
    // Must come before DisableSalivaObjects, as in SetupMiniGame, so that the simulated release is
    // not blocked.
    isAnimated = false;
    DisableSalivaObjects();
    ReportCompleteToDriver();
}

std::vector<engine::Vec3> SalivaEjector::TargetPositions() const {
    // There is nothing to point at before the mechanic is active or once the tool has locked on.
    if (!secondStage || isTargetFinded || !IsMechanicActive()) return {};
    return {secondStage->transform()->position()};
}

}  // namespace operations
