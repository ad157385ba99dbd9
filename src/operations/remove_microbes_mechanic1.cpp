/*
 * Runs a game in two phases: the held tool must first stay on one darting microbe long enough,
 * then the deep mouth view opens and the other microbes are tapped away. The Chase routine,
 * started on activation, carries the first phase, calls WinChase and goes on as MissWatch for the
 * second. isTargetFound divides the phases: once set, the handlers leave the tool where it is and
 * TargetPositions reports the tappable microbes. Taps come in through OnTargetClick, and
 * wasLastTouchOnMicrobe tells MissWatch that a press has hit.
 */
#include "operations/remove_microbes_mechanic1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_input.h"
#include "engine/services/haptics.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "operations/within_deviations.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"
#include "ui/migate_animation.h"
#include "ui/sprite_radial_fill_progress_bar.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(RemoveMicrobesMechanic1)

namespace {

constexpr float kFrightDelay = 0.5f;
constexpr float kSwellScale = 1.3f;
constexpr float kSwellTime = 0.5f;
constexpr float kGraphicBelowMicrobe = 1;
constexpr float kCaughtGrowth = 0.5f;

// Hides the child of `tool` that holds `part` (the whole progress ring, not just its fill).
void HideChildHolding(engine::Transform* tool, engine::Component* part) {
    if (!part) return;
    // Climbs from the part until it reaches a direct child of the tool. For tool > ring > fill, a
    // part on the fill hides the ring. If the part isn't below the tool, the climb ends at null
    // and nothing is hidden.
    engine::Transform* t = part->transform();
    while (t && t->parent() != tool) t = t->parent();
    if (t) t->gameObject()->SetActive(false);
}

}  // namespace

void RemoveMicrobesMechanic1::Reflect(engine::TypeBuilder<RemoveMicrobesMechanic1>& t) {
    t.Field("microbes", &RemoveMicrobesMechanic1::microbes)
        .Field("deepMouthView", &RemoveMicrobesMechanic1::deepMouthView)
        .Field("targetMicrobe", &RemoveMicrobesMechanic1::targetMicrobe)
        .Field("targetMicrobePoint", &RemoveMicrobesMechanic1::targetMicrobePoint)
        .Field("persecutionSpeed", &RemoveMicrobesMechanic1::persecutionSpeed)
        .Field("persecutionTime", &RemoveMicrobesMechanic1::persecutionTime)
        .Field("microbeFearSound", &RemoveMicrobesMechanic1::microbeFearSound)
        .Field("microbesMiniGameStartSound", &RemoveMicrobesMechanic1::microbesMiniGameStartSound)
        .Field("microbesMissSound", &RemoveMicrobesMechanic1::microbesMissSound)
        .Field("throatHintSpeed", &RemoveMicrobesMechanic1::throatHintSpeed)
        .Field("throatHintFadeValue", &RemoveMicrobesMechanic1::throatHintFadeValue)
        .Field("microbePulsatingCount", &RemoveMicrobesMechanic1::microbePulsatingCount)
        .Field("microbePulsatingScaleOffset", &RemoveMicrobesMechanic1::microbePulsatingScaleOffset)
        .Field("throatHint", &RemoveMicrobesMechanic1::throatHint);
}

// ---- set-up --------------------------------------------------------------------------------------

void RemoveMicrobesMechanic1::OnCreate() {
    ToothOperation::OnCreate();
    // Taken before any microbe is removed: RemoveMicrobe shortens the list and needs the starting
    // number as the divisor for progress.
    startTargetsCount = static_cast<int>(microbes.size());
    for (auto& microbe : microbes)
        if (microbe)
            microbeClicks_.push_back(microbe->OnTargetClick.Connect(this, &RemoveMicrobesMechanic1::RemoveMicrobe));
}

void RemoveMicrobesMechanic1::SetupTargets() {
    if (!targetMicrobe) return;
    // This pulse runs from set-up; CaughtMicrobe stops it before it starts its own throbbing.
    if (auto* pulse = targetMicrobe->gameObject()->GetComponent<ui::MigateAnimation>()) pulse->StartMigate(-1);
}

void RemoveMicrobesMechanic1::OnActivate() {
    ToothOperation::OnActivate();
    // The end of the chase switches the collider off, so each activation has to switch it on again
    // for the tool to be grabbed.
    SetToolColliderEnabled(true);
    StartRoutine(Chase());
    // A hint set in the data is kept; the game manager's is only the fallback. With neither, the
    // fade methods do nothing.
    if (!throatHint)
        if (office::DentistGameManager* driver = office::DentistGameManager::Instance(); driver && driver->throatHint)
            throatHint = driver->throatHint->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void RemoveMicrobesMechanic1::OnStart() {
    if (!targetMicrobe) return;
    const engine::Vec3 m = targetMicrobe->position();
    // The hand hint points at where the microbe rests before it starts to dart.
    endPos = {m.x, m.y};
}

void RemoveMicrobesMechanic1::ShowToolHint() {
    if (!IsMechanicActive() || !isHintEnabled) return;
    ToothOperation::ShowToolHint();
    for (auto& microbe : microbes)
        if (microbe) microbe->Hint();
}

// ---- the tool ------------------------------------------------------------------------------------

void RemoveMicrobesMechanic1::SetToolColliderEnabled(bool enabled) {
    if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(enabled);
}

void RemoveMicrobesMechanic1::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    // The base handler decides whether the press picks the tool up, so it has to run before this
    // test.
    if (IsToolPicked()) FadeThroatHint(true);
}

void RemoveMicrobesMechanic1::OnRelease(const engine::PointerEvent&) {
    FadeThroatHintOut();
    ChangeHand(office::HandStep::Drop);
    // The hint and the hand are put away in both phases, but a tool that has caught its microbe
    // keeps its place and its pressed state.
    if (isTargetFound) return;
    // The flags are cleared before the return, so the tool no longer counts as pressed or dragged
    // on its way back.
    isPressed = isDragged = false;
    if (gameObject()->activeInHierarchy() && !isAnimated) {
        ReturnToStartPoint();
        ReturnToStartPos();
    }
}

void RemoveMicrobesMechanic1::OnMouseUpAction() {
    FadeThroatHintOut();
    ChangeHand(office::HandStep::Drop);
    if (!isTargetFound) ToothOperation::OnMouseUpAction();
}

void RemoveMicrobesMechanic1::UpdateScale() {
    // LateTick calls this each frame. After the catch the growth tween in WinChase owns the
    // graphic's scale, and the press scaling would overwrite it.
    if (!isTargetFound) ToothOperation::UpdateScale();
}

void RemoveMicrobesMechanic1::ReturnToStartPoint() {
    if (!isTargetFound) ToothOperation::ReturnToStartPoint();
}

// The graphic's depth is left alone here: only the scale follows the press.
void RemoveMicrobesMechanic1::LateTick() { UpdateScale(); }

// ---- the throat hint -----------------------------------------------------------------------------

// Fades towards visible (or hidden); each fade that ends while the tool is held starts the other.
void RemoveMicrobesMechanic1::FadeThroatHint(bool visible) {
    if (!throatHint) return;
    engine::Ref<RemoveMicrobesMechanic1> self(this);
    // throatHintSpeed is passed as the fade's duration, so a larger value makes it slower. With 1
    // and a fade value of 0.5, the hint rises to 0.5 in one second and sinks to 0 in the next.
    engine::DOFade(throatHint.Get(), visible ? throatHintFadeValue : 0, throatHintSpeed).OnComplete([self, visible] {
        if (self && self->IsToolPicked()) self->FadeThroatHint(!visible);
    });
}

void RemoveMicrobesMechanic1::FadeThroatHintOut() {
    if (!throatHint) return;
    // Killing the running fade breaks the chain that FadeThroatHint keeps going through its
    // completion; the fade below has no completion handler, so the hint stays hidden.
    engine::KillTweensOf(throatHint.Get());
    engine::DOFade(throatHint.Get(), 0, throatHintSpeed);
}

// ---- the chase -----------------------------------------------------------------------------------

bool RemoveMicrobesMechanic1::TipOnMicrobe() const {
    if (!targetMicrobe) return false;
    const engine::Vec3 w = WorkingPoint();
    // The microbe's position is read at each call, because it moves during the chase.
    return WithinDeviations(w, targetMicrobe->position(), Tolerance());
}

engine::Routine RemoveMicrobesMechanic1::Chase() {
    co_await engine::NextFrame();
    const auto pickedAndOn = [this] { return IsToolPicked() && TipOnMicrobe(); };
    co_await engine::WaitUntil(pickedAndOn);
    // The first touch is enough: the microbe takes fright half a second later even if the tip has
    // left it by then.
    co_await engine::WaitSeconds(kFrightDelay);

    if (microbeFearSound) sound::SoundControl::PlayEffectOnce(microbeFearSound);
    engine::PlayHaptic(engine::HapticType::Selection);
    if (targetMicrobe && targetMicrobePoint) {
        // A higher speed gives a shorter leg: 2 makes 0.5 s out and 0.5 s back. The speed must not
        // be zero.
        const float leg = 1 / persecutionSpeed;
        // The resting point is stored before the first move, so each loop leads back to it.
        const engine::Vec3 p0 = targetMicrobe->position();
        dart_ = engine::NewSequence()
                    .Append(engine::DOMove(targetMicrobe.Get(), targetMicrobePoint->position(), leg))
                    .Append(engine::DOMove(targetMicrobe.Get(), p0, leg));
        // The dart and the swell both loop without end, so it falls to WinChase to kill them.
        dart_.SetLoops(-1);
        const engine::Vec3 s = targetMicrobe->localScale();
        swell_ = engine::DOScale(targetMicrobe.Get(), engine::Vec3{s.x * kSwellScale, s.y * kSwellScale, s.z * kSwellScale},
                                 kSwellTime)
                     .SetEase(engine::Ease::InCirc)
                     .SetLoops(-1, engine::LoopType::Restart);
    }
    chaseSeconds_ = 0;
    while (chaseSeconds_ < persecutionTime) {
        // Time off the microbe doesn't count, but it doesn't reset the total either: with
        // persecutionTime 3, two seconds on, one off and one on win the chase.
        if (TipOnMicrobe()) chaseSeconds_ += static_cast<float>(engine::Time::Get().deltaTime);
        co_await engine::NextFrame();
    }
    WinChase();
    // Awaited inside the same routine, so watching for misses can't begin before the chase is won.
    co_await MissWatch();
}

void RemoveMicrobesMechanic1::WinChase() {
    sound::SoundControl::PlayEffectOnce(microbesMiniGameStartSound);
    // Both loops have to end here: the microbe must stand still for the graphic to be placed by
    // it, and CaughtMicrobe is about to drive the same scale.
    dart_.Kill();
    swell_.Kill();
    DisableMoving();
    if (graphicObject && targetMicrobe)
        graphicObject->transform()->SetPosition(targetMicrobe->position() - engine::Vec3{0, kGraphicBelowMicrobe, 0});
    // From here on releases, the return and UpdateScale leave the tool alone, so the position just
    // set and the growth below aren't disturbed.
    isTargetFound = true;
    isAnimated = true;
    if (migateAnimation) {
        migateAnimation->StopMigate();
        migateAnimation->SetEnabled(false);
    }
    StartRoutine(CaughtMicrobe());
    if (!graphicObject) return;
    const engine::Vec3 s = graphicObject->transform()->localScale();
    const float k = scaleCoefficientAfterPressing;
    engine::Ref<RemoveMicrobesMechanic1> self(this);
    // Both k and the fixed growth apply to x and y, only k to z: a scale of (1, 1, 1) with k = 1.2
    // grows to (1.7, 1.7, 1.2).
    engine::DOScale(graphicObject->transform(), engine::Vec3{s.x * k + kCaughtGrowth, s.y * k + kCaughtGrowth, s.z * k},
                    shell::GameSettings::Get().XRAY_SCALE_TIME)
        .OnComplete([self] {
            if (!self) return;
            // The view opens only if the operation is still active when the growth ends; the steps
            // after it don't depend on that.
            if (self->IsMechanicActive() && self->deepMouthView) self->deepMouthView->SetActive(true);
            // Only the graphic is hidden. The tool's own object stays active, and its Chase
            // routine is by now in MissWatch.
            if (self->graphicObject) self->graphicObject->SetActive(false);
            HideChildHolding(self->transform(), self->toolProgressBar.Get());
            // The hidden tool stays where it was dropped; it must not catch the taps meant for the microbes.
            self->SetToolColliderEnabled(false);
            // The microbes hint at this point because the tap phase begins here.
            for (auto& microbe : self->microbes)
                if (microbe) microbe->Hint();
            if (self->targetMicrobe) self->targetMicrobe->gameObject()->SetActive(false);
        });
}

// The caught microbe blinks red and throbs, microbePulsatingCount times over twice XRAY_SCALE_TIME.
engine::Routine RemoveMicrobesMechanic1::CaughtMicrobe() {
    if (!targetMicrobe) co_return;
    // At least one pulse, which also keeps the division below from dividing by zero.
    const int count = std::max(1, microbePulsatingCount);
    const float t = shell::GameSettings::Get().XRAY_SCALE_TIME / static_cast<float>(count);
    // The base size is whatever the stopped swell left, read from x alone; the pulses then set all
    // three axes to the same value.
    const float r = targetMicrobe->localScale().x;
    if (auto* pulse = targetMicrobe->gameObject()->GetComponent<ui::MigateAnimation>()) pulse->StopMigate();
    auto* sprite = targetMicrobe->gameObject()->GetComponent<engine::SpriteRenderer>();
    engine::Ref<engine::SpriteRenderer> spriteRef(sprite);
    engine::Ref<engine::Transform> microbe = targetMicrobe;
    const float up = r + microbePulsatingScaleOffset;
    const float down = r - microbePulsatingScaleOffset;
    // With XRAY_SCALE_TIME 1 and a count of 4, t is 0.25 s and each pass 0.5 s, 2 s in all. For r
    // = 1 and an offset of 0.2 the microbe goes to 1.2 and then to 0.8.
    for (int i = 0; i < count && microbe; ++i) {
        if (sprite)
            engine::DOColor(sprite, engine::Color{1, 0, 0, 1}, t).OnComplete([spriteRef, t] {
                if (spriteRef) engine::DOColor(spriteRef.Get(), engine::Color::White(), t);
            });
        // The second half starts from the first one's completion and tests the reference again,
        // since the microbe may be gone by then.
        engine::DOScale(microbe.Get(), engine::Vec3{up, up, up}, t).OnComplete([microbe, down, t] {
            if (microbe) engine::DOScale(microbe.Get(), engine::Vec3{down, down, down}, t);
        });
        co_await engine::WaitSeconds(2 * t);
    }
}

// From the chase's end: a press that no microbe answered in its frame is a miss.
engine::Routine RemoveMicrobesMechanic1::MissWatch() {
    for (;;) {
        if (engine::PointerInput::Get().down()) {
            // The flag is used up by one press, so the next starts as a miss again. This relies on
            // RemoveMicrobe having run earlier in the frame; a later tap would sound as a miss and
            // excuse the press after it.
            if (wasLastTouchOnMicrobe) wasLastTouchOnMicrobe = false;
            else sound::SoundControl::PlayEffectOnce(microbesMissSound);
        }
        co_await engine::NextFrame();
    }
}

// ---- the tap phase -------------------------------------------------------------------------------

void RemoveMicrobesMechanic1::RemoveMicrobe(RemoveMicrobesTarget* microbe) {
    engine::PlayHaptic(engine::HapticType::MediumImpact);
    // Removed before progress is worked out, so the list holds just what is left: of five microbes
    // the first tap gives 1 - 4/5 = 0.2 and the last gives 1.
    std::erase_if(microbes, [microbe](const engine::Ref<RemoveMicrobesTarget>& m) { return m.Get() == microbe; });
    wasLastTouchOnMicrobe = true;
    // The erase dropped only the list's reference; the microbe itself is still there to be
    // deactivated.
    if (microbe) microbe->Deactivate();
    if (startTargetsCount > 0)
        OnProgress(1.0f - static_cast<float>(microbes.size()) / static_cast<float>(startTargetsCount));
    // The last microbe ends the operation; the reward is shown first.
    if (microbes.empty()) {
        ShowRewardEffect({0, 0, 0});
        EndMechanic(1);
    }
}

std::vector<engine::Vec3> RemoveMicrobesMechanic1::TargetPositions() const {
    std::vector<engine::Vec3> out;
    if (!isTargetFound) {
        // During the chase the lone microbe is the one target, reported at its current, moving
        // position.
        if (targetMicrobe) out.push_back(targetMicrobe->position());
        return out;
    }
    for (const auto& microbe : microbes)
        if (microbe) out.push_back(microbe->WorldPosition());
    return out;
}

}  // namespace operations
