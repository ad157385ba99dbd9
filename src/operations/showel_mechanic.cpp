/*
 * Fills holes with a shovel that carries a limited load. While the tool is held, Tick first works
 * on the hole under the tip, then tests whether the tip is in the container, then reports
 * progress. isShowelFilled ties the parts together: FillCheck sets it, WorkOnHole clears it when
 * the paste's alpha runs low, and GlowRoutine ends its blinking and sends the container away once
 * it is set. An empty shovel on a hole calls the container and starts the hint routine instead of
 * working.
 */
#include "operations/showel_mechanic.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/services/haptics.h"
#include "engine/tween/tweening.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"
#include "ui/migate_animation.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ShowelMechanic)

namespace {
constexpr float kHoleDone = 0.9f;
// Compared with the paste's alpha, so a load counts as used up a little before it is invisible.
constexpr float kEmptyLoad = 0.1f;
constexpr float kContainerAway = 10;
constexpr float kContainerSlideSeconds = 1;
constexpr float kContainerLeaveOnReleaseSeconds = 1.2f;
constexpr float kHintPauseSeconds = 1;
constexpr float kPulseSeconds = 0.3f;
constexpr float kWiggleSeconds = 0.2f;
constexpr float kWiggleDegrees = 20;

float FrameTime() { return static_cast<float>(engine::Time::Get().deltaTime); }
// The shovel works at half the scaler's speed; the load drains as fast.
float ShovelSpeed() { return shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED * 0.5f; }

bool Near(engine::Vec3 a, engine::Vec3 b, engine::Vec2 box) {
    return std::fabs(a.x - b.x) < box.x && std::fabs(a.y - b.y) < box.y;
}
}  // namespace

void ShowelMechanic::Reflect(engine::TypeBuilder<ShowelMechanic>& t) {
    t.Field("pasteObject", &ShowelMechanic::pasteObject)
        .Field("cementObj", &ShowelMechanic::cementObj)
        .Field("cementObjHint", &ShowelMechanic::cementObjHint)
        .Field("fillShovelHint", &ShowelMechanic::fillShovelHint)
        .Field("fillShovelHintTarget", &ShowelMechanic::fillShovelHintTarget)
        .Field("toolEffect", &ShowelMechanic::toolEffect)
        .Field("cementObjHintSpeed", &ShowelMechanic::cementObjHintSpeed)
        .Field("cementDeviation", &ShowelMechanic::cementDeviation)
        .Field("shovelHintScaleOffset", &ShowelMechanic::shovelHintScaleOffset)
        .Field("green", &ShowelMechanic::green)
        .Field("transparent", &ShowelMechanic::transparent)
        .Field("fillShovelHintSpeed", &ShowelMechanic::fillShovelHintSpeed);
}

// The container's places are read at creation, not at the start: a press in the frame after the
// shovel is shown comes before its start, and it already calls the container.
void ShowelMechanic::OnCreate() {
    if (fillShovelHint) startFillShovelHintPos = fillShovelHint->transform()->localPosition();
    if (cementObj) startHintPos = cementObj->transform()->localPosition().x;
    if (!cementObjHint && cementObj && cementObj->transform()->childCount() > 0)
        cementObjHint = cementObj->transform()->GetChild(0)->gameObject();
    SpotsOperation::OnCreate();
    ResetSpotsProgress();
}

// The base creation also gets here through the virtual call, so a missing container or paste has
// to be tolerated.
void ShowelMechanic::TargetHint() {
    ui::MigateAnimation* pulse = cementObj ? cementObj->GetComponent<ui::MigateAnimation>() : nullptr;
    if (pasteObject && pasteObject->GetColor().a > 0) {
        if (pulse) pulse->StopMigate();
        HintTargets();
    } else if (pulse) {
        pulse->StartMigate(-1);
    }
}

// Goes straight to ToothOperation and bypasses SpotsOperation's press, whose hint and icon steps
// are done here after the rotation is corrected. A load survives a release, so the container is
// called only for an empty shovel.
void ShowelMechanic::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    CorrectRotation();
    TargetHint();
    if (iconObject) iconObject->SetActive(false);
    if (!isShowelFilled) CallContainer();
}

void ShowelMechanic::OnRelease(const engine::PointerEvent& event) {
    fillshovelHintTweener.Kill();
    if (fillShovelHint) fillShovelHint->SetActive(false);
    SlideContainerAway(kContainerLeaveOnReleaseSeconds);
    SpotsOperation::OnRelease(event);
}

// Killing the running tween lets a call interrupt a slide away. The glow starts once the container
// has arrived, and the previous glow routine is stopped first so that two do not drive the same
// colour.
void ShowelMechanic::CallContainer() {
    if (!cementObj) return;
    if (cementObjHint) cementObjHint->SetActive(true);
    cementObjTweener.Kill();
    engine::Ref<ShowelMechanic> self = this;
    cementObjTweener = engine::DOLocalMoveX(cementObj->transform(), startHintPos, kContainerSlideSeconds).OnComplete([self] {
        if (!self) return;
        self->StopRoutine(self->glowRoutine_);
        self->glowRoutine_ = self->StartRoutine(self->GlowRoutine());
    });
}

void ShowelMechanic::SlideContainerAway(float seconds) {
    cementObjTweener.Kill();
    if (cementObj) cementObjTweener = engine::DOLocalMoveX(cementObj->transform(), startHintPos - kContainerAway, seconds);
}

// One blink lasts 2t + 0.1 s, which is 0.5 s at the default 0.2. The fill is tested at the top of
// the loop, so a blink under way finishes before the glow is hidden; the container leaves 0.2 s
// after that.
engine::Routine ShowelMechanic::GlowRoutine() {
    const float t = cementObjHintSpeed;
    while (!isShowelFilled) {
        if (!cementObjHint) co_return;
        cementObjHint->SetActive(true);
        engine::SpriteRenderer* glow = cementObjHint->GetComponent<engine::SpriteRenderer>();
        engine::DOColor(glow, green, t);
        co_await engine::WaitSeconds(t);
        engine::DOColor(glow, transparent, t);
        co_await engine::WaitSeconds(t + 0.1f);
        if (glow) engine::KillTweensOf(glow);
    }
    if (cementObjHint) cementObjHint->SetActive(false);
    co_await engine::WaitSeconds(0.2f);
    SlideContainerAway(kContainerSlideSeconds);
}

void ShowelMechanic::Tick() {

    if (!IsToolPicked()) return;
    // WorkCheck does the frame's work as well as answering, so it has to stay the left operand:
    // behind toolEffect it would be skipped whenever no effect is set.
    if (!WorkCheck() && toolEffect) toolEffect->SetActive(false);
    FillCheck();
    ReportProgress();
}

bool ShowelMechanic::WorkCheck() {
    for (int i = 0; i < static_cast<int>(targets.size()); ++i) {
        if (!targets[i] || !IsOnSpot(*targets[i]) || !IsMechanicActive()) continue;
        // Leaves the loop right after the work, because CompleteSpot may have erased this index.
        // One hole is served per frame.
        if (isShowelFilled) {
            WorkOnHole(i);
            return true;
        }
        if (toolEffect) toolEffect->SetActive(false);
        const float targetScale = graphicObject ? graphicObject->transform()->localScale().x + shovelHintScaleOffset : 1;
        StartRoutine(EmptyShovelHint(targetScale));
        CallContainer();
    }
    return !targets.empty() && targets.back() && IsOnSpot(*targets.back());
}

void ShowelMechanic::WorkOnHole(int index) {
    // A reference of its own, as CompleteSpot removes the list entry and the hole is still
    // coloured and updated below.
    engine::Ref<office::ToolTarget> hole = targets[index];
    PlayToolOperationClip();
    if (toolEffect) toolEffect->SetActive(true);
    float p = ProgressAfterFrame(*hole, ShovelSpeed());
    if (p > kHoleDone) {
        if (toolEffect) toolEffect->SetActive(false);
        if (CompleteSpot(index)) {
            if (graphicObject) graphicObject->SetActive(false);
            if (cementObj) cementObj->SetActive(false);
            ChangeState(office::OperationStep::Stop);
            ShowRewardEffectAtMouth();
            EndMechanic(1);
        }
        // Makes the colour and the final SetProgress agree with the finished hole instead of
        // falling back to a value such as 0.91.
        p = 1;
    }
    if (hole->targetSpriteRenderer)
        hole->targetSpriteRenderer->SetColor(engine::Lerp(engine::Color{0, 0, 0, 1}, engine::Color::White().WithAlpha(0.5f), p));
    if (pasteObject) {
        // The load drains at the rate the hole fills. At 1.5 a second the alpha falls from 1 to
        // 0.1 in 0.6 s, and the same time takes a hole from 0 to 0.9, so a load is worth about one
        // hole.
        pasteObject->SetAlpha(pasteObject->GetColor().a - FrameTime() * ShovelSpeed());
        if (pasteObject->GetColor().a <= kEmptyLoad) {
            isShowelFilled = false;
            CallContainer();
        }
    }
    hole->SetProgress(p);
}

// A single frame inside the container's box restores the whole load, even a half-used one. This
// runs after WorkCheck, so a fresh load is first used in the next frame.
void ShowelMechanic::FillCheck() {
    if (!cementObj || !Near(WorkingPoint(), cementObj->transform()->position(), cementDeviation)) return;
    if (pasteObject) {
        pasteObject->gameObject()->SetActive(true);
        pasteObject->SetColor(engine::Color::White());
    }
    isShowelFilled = true;
    fillshovelHintTweener.Kill();
    if (fillShovelHint) fillShovelHint->SetActive(false);
}

// Each run starts from the shovel's current place, so a hint killed halfway needs no reset. One
// that arrives goes back to its stored local position and is hidden.
void ShowelMechanic::RunFillHint() {
    if (!fillShovelHint || !fillShovelHintTarget) return;
    fillShovelHint->SetActive(true);
    fillshovelHintTweener.Kill();
    if (graphicObject) fillShovelHint->transform()->SetPosition(graphicObject->transform()->position());
    engine::Ref<ShowelMechanic> self = this;
    fillshovelHintTweener = engine::DOMove(fillShovelHint->transform(), fillShovelHintTarget->position(), fillShovelHintSpeed)
                                .OnComplete([self] {
                                    if (!self || !self->fillShovelHint) return;
                                    self->fillShovelHint->transform()->SetLocalPosition(self->startFillShovelHintPos);
                                    self->fillShovelHint->SetActive(false);
                                });
}

engine::Transform* ShowelMechanic::ShovelTransform() const {
    return graphicObject ? graphicObject->transform()->parent() : nullptr;
}

// Called as the hint's tweens start: if the tool was released or filled meanwhile, the shovel's
// tweens are killed. The container's own tweens are not touched.
void ShowelMechanic::StopTest() {
    if (IsToolPicked() && !isShowelFilled) return;
    if (engine::Transform* shovel = ShovelTransform()) engine::KillTweensOf(shovel);
}

engine::Routine ShowelMechanic::EmptyShovelHint(float targetScale) {
    if (isEmptyShovelHintPlaying) co_return;
    isEmptyShovelHintPlaying = true;
    CallContainer();
    co_await engine::WaitSeconds(kHintPauseSeconds);

    RunFillHint();
    engine::Ref<ShowelMechanic> self = this;
    auto stopTest = [self] {
        if (self) self->StopTest();
    };
    // A calm screen pulses the shovel slowly and does not wiggle the container.
    const bool calm = shell::Accessibility::Is(shell::AccessOption::CalmScreen);
    const float pulse = shell::Accessibility::PulseSeconds(kPulseSeconds);
    if (engine::Transform* shovel = ShovelTransform()) {
        // graphicObject needs no test here, since ShovelTransform returns null without it.
        const float s0 = graphicObject->transform()->localScale().x;
        engine::Ref<engine::Transform> shovelRef = shovel;
        engine::DOScale(shovel, targetScale, pulse).OnStart(stopTest).OnComplete([shovelRef, s0, stopTest, pulse] {
            engine::PlayHaptic(engine::HapticType::Failure);
            if (shovelRef) engine::DOScale(shovelRef.Get(), s0, pulse).OnStart(stopTest);
        });
    }
    if (cementObj && !calm) {
        engine::Ref<engine::Transform> container = cementObj->transform();
        engine::DOLocalRotate(container.Get(), {0, 0, -kWiggleDegrees}, kWiggleSeconds).OnStart(stopTest).OnComplete([container, stopTest] {
            if (!container) return;
            engine::DOLocalRotate(container.Get(), {0, 0, kWiggleDegrees}, kWiggleSeconds).OnStart(stopTest).OnComplete([container] {
                if (container) engine::DOLocalRotate(container.Get(), {0, 0, 0}, kWiggleSeconds);
            });
        });
    }
    co_await engine::WaitSeconds(kHintPauseSeconds);
    isEmptyShovelHintPlaying = false;
    StartRoutine(ScaleReturn());
}

// Works upward only: a scale of 1 or more ends it at once. Both x and f grow each frame, so the
// return speeds up: with 0.1 s frames, 0.5 becomes 0.55 and then 0.64.
engine::Routine ShowelMechanic::ScaleReturn() {
    float f = 0;
    while (engine::Transform* shovel = ShovelTransform()) {
        const float x = shovel->localScale().x;
        if (x >= 1) break;
        f += FrameTime();
        const float s = engine::Lerp(x, 1.0f, f);
        shovel->SetLocalScale({s, s, s});
        co_await engine::EndOfFrame();
    }
}

std::vector<engine::Vec3> ShowelMechanic::TargetPositions() const {
    if (!isShowelFilled && cementObj) return {cementObj->transform()->position()};
    return SpotsOperation::TargetPositions();
}

}  // namespace operations
