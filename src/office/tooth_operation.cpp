/*
 * Runs one dental tool from the moment it is shown until its treatment ends. Two state values
 * steer it: the run state, moved by ChangeState, and the hand state, moved by ChangeHand. Pointer
 * events pick the tool up, tilt it and let it go, while LateTick closes a held step and keeps the
 * graphic's scale and depth right. Derived operations send target progress through OnProgress to
 * the ring and to listeners. A run ends either through EndMechanic, which waits before raising its
 * event, or through ReportCompleteToDriver, which calls the level driver at once.
 */
#include "office/tooth_operation.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "engine/services/haptics.h"
#include "engine/services/screen.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "office/hand_hint.h"
#include "office/input_controller.h"
#include "shell/accessibility.h"
#include "sound/sound_control.h"
#include "ui/migate_animation.h"
#include "ui/sprite_radial_fill_progress_bar.h"

namespace office {

DENTIST_REGISTER_COMPONENT(ToothOperation)

namespace {

constexpr float kGraphicTweenTime = 0.2f;
constexpr float kShownAsFull = 0.9f;
// Below this the graphic's scale counts as reached.
constexpr float kScaleTolerance = 1e-5f;

// One axis out of tolerance is enough, so a scale counts as reached when x, y and z all match.
bool Differs(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) > kScaleTolerance || std::fabs(a.y - b.y) > kScaleTolerance ||
           std::fabs(a.z - b.z) > kScaleTolerance;
}

engine::Vec3 Times(engine::Vec3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

// A world point in the space the transform's local position is measured in.
engine::Vec3 InParentSpace(const engine::Transform* transform, engine::Vec3 world) {
    // A root object has no parent, and its local position is then already a world position.
    const engine::Transform* parent = transform->parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

}  // namespace

// OnMechanicProgress is public but not listed here, so listeners attach to it in code.
void ToothOperation::Reflect(engine::TypeBuilder<ToothOperation>& t) {
    t.Field("onStartMechanic", &ToothOperation::onStartMechanic)
        .Field("onEndMechanic", &ToothOperation::onEndMechanic)
        .Field("toolWorkAreaObject", &ToothOperation::toolWorkAreaObject)
        .Field("deviations", &ToothOperation::deviations)
        .Field("hintObject", &ToothOperation::hintObject)
        .Field("afterPressedInstrumentPosAndRotation", &ToothOperation::afterPressedInstrumentPosAndRotation)
        .Field("scaleCoefficientAfterPressing", &ToothOperation::scaleCoefficientAfterPressing)
        .Field("leftRotationZ", &ToothOperation::leftRotationZ)
        .Field("rightRotationZ", &ToothOperation::rightRotationZ)
        .Field("graphicObject", &ToothOperation::graphicObject)
        .Field("toolAudioClip", &ToothOperation::toolAudioClip)
        .Field("iconObject", &ToothOperation::iconObject)
        .Field("toolProgressBar", &ToothOperation::toolProgressBar)
        .Field("migateAnimation", &ToothOperation::migateAnimation)
        .Field("hintColor", &ToothOperation::hintColor)
        .Field("indicatorSpriteRenderer", &ToothOperation::indicatorSpriteRenderer)
        .Field("indicatorBlinkTime", &ToothOperation::indicatorBlinkTime)
        .Field("offset", &ToothOperation::offset)
        .Method("HintTool", &ToothOperation::HintTool)
        .Method("Disable", &ToothOperation::Disable)
        .Method("StopHintTool", &ToothOperation::StopHintTool)
        .Method("ShowToolHint", &ToothOperation::ShowToolHint)
        .Method("StartMechanic", &ToothOperation::StartMechanic)
        .Method("EndMechanic", &ToothOperation::EndMechanic)
        .Method("OnAwaiting", &ToothOperation::OnAwaiting)
        .Method("ShowHelp", &ToothOperation::ShowHelp)
        .Method("OnProgress", &ToothOperation::OnProgress)
        .Method("PlayToolOperationClip", &ToothOperation::PlayToolOperationClip);
}

// ---- hints ---------------------------------------------------------------------------------------

void ToothOperation::HintTool() {
    // A second blink routine would tween the same colour against the first, so a running one is
    // left alone.
    if (!indicatorBlinkroutine.IsRunning()) indicatorBlinkroutine = StartRoutine(IndicatorBlink());
}

// Swings the indicator from hintColor to white and back, half a pulse each way. The renderer is
// tested again before the second half because it may have gone during the wait.
engine::Routine ToothOperation::IndicatorBlink() {
    while (gameObject()->activeInHierarchy()) {
        const float half = shell::Accessibility::PulseSeconds(indicatorBlinkTime);  // slow on a calm screen
        if (indicatorSpriteRenderer) {
            engine::DOColor(indicatorSpriteRenderer.Get(), engine::Color::White(), half);
            co_await engine::WaitSeconds(half);
        }
        if (indicatorSpriteRenderer) {
            engine::DOColor(indicatorSpriteRenderer.Get(), hintColor, half);
            co_await engine::WaitSeconds(half);
        }
        // Without a renderer neither wait above is reached; this one still hands control back each
        // frame, so the loop cannot spin forever.
        co_await engine::NextFrame();
    }
}

// The order matters: running colour tweens are killed first, or they would overwrite the colour
// set next, and the fade starts after the kill so that it survives it. The routine is stopped too,
// since its next half would light the indicator up again.
void ToothOperation::StopHintTool() {
    if (engine::SpriteRenderer* indicator = indicatorSpriteRenderer.Get()) {
        engine::KillTweensOf(indicator);
        indicator->SetColor(hintColor);
        engine::DOFade(indicator, 0, indicatorBlinkTime);
    }
    indicatorBlinkroutine.Stop();
    indicatorBlinkroutine = {};
}

// Old connections are dropped first, so calling this again leaves one handler per event. An
// InputController instance has to exist by now.
void ToothOperation::SubscribeToInputEvents() {
    UnsubscribeFromInputEvents();
    InputController* input = InputController::Instance();
    awaitingNew_ = input->OnAwaitingNew.Connect([this] {
        if (migateAnimation) migateAnimation->StartMigate(3);
        ShowToolHint();
    });
    stopAwaiting_ = input->OnStopAwaiting.Connect([this] { StopIdleHint(); });
}

void ToothOperation::UnsubscribeFromInputEvents() {
    awaitingNew_.Disconnect();
    stopAwaiting_.Disconnect();
}

void ToothOperation::StopIdleHint() {
    if (migateAnimation) migateAnimation->StopMigate();
    if (engine::GameObject* hint = hintObject.Get()) StopHandHint(*hint, startHintPos);
}

void ToothOperation::ShowToolHint() {
    // isHintEnabled starts false and is switched on by OnActivate.
    if (!IsMechanicActive() || !isHintEnabled) return;
    // endPos holds only x and y; the hint travels on the world plane z = 0.
    SendHintTo({endPos.x, endPos.y, 0});
}

void ToothOperation::SendHintTo(engine::Vec3 point) {
    if (engine::GameObject* hint = hintObject.Get()) SendHandHint(*hint, point, startHintPos);
}

void ToothOperation::OnAwaiting() { ShowHelp(); }

// ---- lifecycle -----------------------------------------------------------------------------------

void ToothOperation::OnCreate() {
    if (hintObject) startHintPos = hintObject->transform()->localPosition();
    // World position, kept once at creation; OnActivate puts the tool back here however far it was
    // carried.
    startToolPosition = transform()->position();
    // This comes before the finger-down detector is read below, because touch set-up is what
    // provides the shared touch objects.
    SetupTouchComponents();
    SubscribeToInputEvents();
    if (engine::FingerDownDetector* fingerDown = Shared().fingerDown.Get())
        worldPosition_ = fingerDown->onWorldPosition.Connect([this](engine::Vec3 position) { PrintWorldPos(position); });
    // Targets come before the hint, which travels to the endPos that SetupTargets fills in.
    SetupTargets();
    ShowToolHint();
    RecordRestingPose();
    EnableMoving();
}

// Brings a reused tool back to its opening look: resting place, visible graphic, indicator in its
// plain hint colour before the blink starts, and a progress of 0 sent to the ring and the
// listeners.
void ToothOperation::OnActivate() {
    if (hintObject) startHintPos = hintObject->transform()->localPosition();
    transform()->SetPosition(startToolPosition);
    isHintEnabled = true;
    ChangeState(OperationStep::Activate);
    if (graphicObject) graphicObject->SetActive(true);
    if (indicatorSpriteRenderer) indicatorSpriteRenderer->SetColor(hintColor);
    HintTool();
    OnProgress(0);
}

void ToothOperation::OnDeactivate() { OnProgress(0); }

// The graphic is switched off by its own flag as well, so showing the object again is not enough
// to reveal it; OnActivate and StartMechanic turn that flag back on.
void ToothOperation::Disable() {
    gameObject()->SetActive(false);
    if (graphicObject) graphicObject->SetActive(false);
}

void ToothOperation::StartMechanic() {
    // The level driver starts later operations on inactive objects; the tool shows itself.
    gameObject()->SetActive(true);
    // Activation has already taken its own step inside SetActive, so Start has to follow it.
    // onStartMechanic is raised last, when listeners find the tool visible and the run started.
    ChangeState(OperationStep::Start);
    if (graphicObject) graphicObject->SetActive(true);
    onStartMechanic.Invoke();
}

// Waits on the real-time clock, then ends the operation if the game and the operation still exist.
engine::Routine ToothOperation::EndAfter(engine::Ref<ToothOperation> operation, float delay) {
    // The routine holds a Ref instead of a plain pointer because the operation may be destroyed
    // during the wait.
    co_await engine::WaitRealtime(delay);
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || !engine->isRunning() || !operation) co_return;
    operation->onEndMechanic.Invoke();
    // Listeners of onEndMechanic may destroy the operation, so the Ref is tested once more. Stop
    // comes after them, which lets them run while the operation is still in its finished state.
    if (operation) operation->ChangeState(OperationStep::Stop);
}

// Finish is taken at once, so the operation no longer counts as running during the delay. Each
// call queues its own ending and raises onEndMechanic again, so call it once per start.
void ToothOperation::EndMechanic(float delayBeforeEndMechanic) {
    ChangeState(OperationStep::Finish);
    engine::StartContinuation(EndAfter(engine::Ref<ToothOperation>(this), delayBeforeEndMechanic));
}

void ToothOperation::ReportCompleteToDriver() {
    if (IsFinished()) return;
    // The state changes before the driver is told, so a nested call made from the driver returns
    // at the check above.
    ChangeState(OperationStep::Finish);
    if (DentistGameManager* driver = DentistGameManager::Instance()) driver->OnOperationComplete(*this);
}

// ---- touch ---------------------------------------------------------------------------------------

engine::Transform* ToothOperation::RestingGraphic() const {
    return graphicObject ? graphicObject->transform() : nullptr;
}

void ToothOperation::SetupTouchComponents() {
    PickableObject::SetupTouchComponents();
    // The base call has to come first because it provides _selectable. The check keeps a single
    // handler when set-up runs more than once.
    if (!selected_.Connected()) selected_ = _selectable->onSelected.Connect([this] { OnSelectedHandler(); });
}

// Only stores the latest finger-down position; nothing is printed.
void ToothOperation::PrintWorldPos(engine::Vec3 position) { _lastPressedPos = position; }

// ---- picking up, dragging, putting back ----------------------------------------------------------

void ToothOperation::ChangeHand(HandStep step) {
    // A refused step leaves the hand state as it was, and the caller carries on.
    if (std::optional<ToolHand> next = NextHand(hand_, step)) hand_ = *next;
    else
        engine::Log::Error("{}: hand step {} refused in hand state {}", gameObject()->name(), static_cast<int>(step),
                           static_cast<int>(hand_));
}

void ToothOperation::OnPress(const engine::PointerEvent&) {
    ChangeHand(HandStep::Press);
    // When the pick-up is refused, the hand has taken Press but not Pick, and the hint, icon and
    // graphic stay untouched.
    if (!BeginPickUp()) return;
    ChangeHand(HandStep::Pick);
    StopHintTool();
    if (iconObject) iconObject->SetActive(false);
    // isPressed is still false here, so the UpdateScale call inside aims at the resting scale;
    // growing begins with the next LateTick, once the flag is set.
    SetActiveView();
    isPressed = true;
}

void ToothOperation::SetActiveView() {
    UpdateScale();
    // The rotation is brought to its end first, because HeldGraphicPosition reads the graphic's
    // current tilt.
    rotateToPressedPosTween.Complete();
    engine::Vec3 finger;
    if (!graphicObject || !FingerWorldPoint(finger)) return;
    moveToPressedPosTween.Complete();
    engine::Ref<ToothOperation> self(this);
    // The finger may tilt the tool while the graphic glides; the end pins the anchor exactly.
    moveToPressedPosTween = engine::DOLocalMove(graphicObject->transform(), HeldGraphicPosition(finger), kGraphicTweenTime)
                                .OnComplete([self] {
                                    // The finger has moved during the glide, so its position is
                                    // read afresh. The IsToolPicked test keeps a tool released in
                                    // the meantime from being pulled back to the finger.
                                    engine::Vec3 now;
                                    if (self && self->graphicObject && self->IsToolPicked() && self->FingerWorldPoint(now))
                                        self->graphicObject->transform()->SetLocalPosition(self->HeldGraphicPosition(now));
                                });
}

// Callers make sure that graphicObject is set. As the anchor moves with the graphic, the result
// stays the same while the graphic grows, tilts or glides.
engine::Vec3 ToothOperation::AnchorInGraphic() const {
    engine::Transform* graphic = graphicObject->transform();
    const engine::Transform* anchor = afterPressedInstrumentPosAndRotation.Get();
    if (!anchor || !anchor->IsChildOf(graphic)) return {};
    return graphic->InverseTransformPoint(anchor->position());
}

engine::Vec3 ToothOperation::HeldGraphicPosition(engine::Vec3 finger) const {
    engine::Transform* graphic = graphicObject->transform();
    // The held scale is calculated, not read from the graphic, which is still growing when the
    // glide starts.
    const engine::Vec3 scale = Times(startScale, scaleCoefficientAfterPressing);
    const engine::Vec3 a = AnchorInGraphic();
    const engine::Vec3 held = graphic->localRotation().Rotate({a.x * scale.x, a.y * scale.y, a.z * scale.z});
    const engine::Vec3 wanted = InParentSpace(graphic, {finger.x + offset.x, finger.y + offset.y, finger.z});
    // Subtracting the scaled and turned anchor puts the anchor, not the graphic's origin, at the
    // wanted point. With a start scale of 1, a coefficient of 1.8, no tilt and an anchor at (0.5,
    // 0), held is (0.9, 0); a wanted point of (2, 1) gives (1.1, 1).
    return {wanted.x - held.x, wanted.y - held.y, 0};
}

bool ToothOperation::FingerWorldPoint(engine::Vec3& point) const {
    engine::Camera* camera = InputController::Instance()->ActiveCamera();
    if (!camera) return false;
    const engine::Vec2 pointer = engine::PointerInput::Get().position();
    // A camera at z = -10 gives a depth of 10, which lands on the plane z = 0 when it looks
    // straight along z.
    point = camera->ScreenToWorldPoint({pointer.x, pointer.y, -camera->transform()->position().z});
    return true;
}

void ToothOperation::OnDrag(const engine::PointerEvent&) {
    isDragged = true;
    CorrectRotation();
}

void ToothOperation::CorrectRotation() {
    if (!graphicObject) return;
    const int width = engine::Screen::Get().width();
    // Left edge gives 0, right edge 1. On a 1080-wide screen a pointer at 270 gives 0.25, so
    // limits of 20 and -20 degrees yield a tilt of 10. A width of 0 falls back to the left limit.
    const float t = width > 0 ? engine::Clamp01(engine::PointerInput::Get().position().x / static_cast<float>(width)) : 0;
    engine::Transform* graphic = graphicObject->transform();
    // The tool turns about its anchor, so the point under the finger stays there.
    const engine::Vec3 a = AnchorInGraphic();
    // Has to be read before the new angle is written, as it records where the anchor was.
    const engine::Vec3 before = graphic->TransformPoint(a);
    const engine::Vec3 euler = graphic->localEulerAngles();
    graphic->SetLocalEulerAngles({euler.x, euler.y, engine::Lerp(leftRotationZ, rightRotationZ, t)});
    // Both points are taken into the parent's space because the correction is added to a local
    // position.
    const engine::Vec3 shift = InParentSpace(graphic, before) - InParentSpace(graphic, graphic->TransformPoint(a));
    graphic->SetLocalPosition(graphic->localPosition() + engine::Vec3{shift.x, shift.y, 0});
}

void ToothOperation::OnRelease(const engine::PointerEvent&) {
    if (hintObject) hintObject->transform()->SetLocalPosition(startHintPos);
    // WorkingPointOnTarget is false in the base, so only operations that override it can take this
    // path. Returning early leaves isPressed set, which keeps the tool at its held size.
    if (IsToolPicked() && shell::Accessibility::Is(shell::AccessOption::SteadyHands) && WorkingPointOnTarget()) {
        ChangeHand(HandStep::HoldToFinish);
        // Each finishing step gets its full time, whatever an earlier one used up.
        finishingSeconds_ = 0;
        return;
    }
    ChangeHand(HandStep::Drop);
    OnMouseUpAction();
}

void ToothOperation::OnClick(const engine::PointerEvent&) {
    // Letting go over the tool brings a click after the release; without this test it would put
    // away a tool that was just left to finish.
    if (!IsFinishingStep()) OnMouseUpAction();
}

// An operation that puts the tool away itself during the step has dropped it: nothing is left to do.
void ToothOperation::FinishStepAfterRelease() {
    if (!IsFinishingStep()) return;
    finishingSeconds_ += static_cast<float>(engine::Time::Get().deltaTime);
    // The tool stays only while it is on a target and time remains; losing either one sends it
    // back.
    if (WorkingPointOnTarget() && finishingSeconds_ < shell::AccessibilityTuning::Get().steadyFinishStepSeconds) return;
    ChangeHand(HandStep::Drop);
    OnMouseUpAction();
}

void ToothOperation::OnMouseUpAction() {
    // With isPressed cleared, the next UpdateScale shrinks the graphic to its resting scale.
    isPressed = isDragged = false;
    ChangeHand(HandStep::Drop);
    PutBack();
}

void ToothOperation::ReturnToStartPos() {
    isPressed = false;
    PickableObject::ReturnToStartPos();
    // Attached after the base call, which starts the return, so that isAnimated is cleared when
    // the tool arrives.
    moveToStartPosTween.OnComplete([self = engine::Ref<ToothOperation>(this)] {
        if (self) self->isAnimated = false;
    });
}

void ToothOperation::UpdateScale() {
    if (!graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    // LateTick calls this each frame, so while the scale is off target the running tween is
    // replaced by a new one towards the same goal. Once within kScaleTolerance, calls return
    // early.
    const engine::Vec3 target = isPressed ? Times(startScale, scaleCoefficientAfterPressing) : startScale;
    if (!Differs(graphic->localScale(), target)) return;
    scaleTween_.Kill();
    scaleTween_ = engine::DOScale(graphic, target, kGraphicTweenTime);
}

void ToothOperation::LateTick() {
    // Runs before UpdateScale, so a tool dropped here starts shrinking in the same frame.
    FinishStepAfterRelease();
    UpdateScale();
    if (!graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    const engine::Vec3 p = graphic->localPosition();
    // Whatever moved the graphic this frame, it ends at local depth 0.
    if (p.z != 0) graphic->SetLocalPosition({p.x, p.y, 0});
}

// ---- progress ------------------------------------------------------------------------------------

void ToothOperation::UpdateTotalProgressWithTargets(const std::vector<engine::Ref<ToolTarget>>& targets,
                                                    int startTargetsCount) {
    // An empty list sends nothing, so an operation that has removed its last target reports the
    // closing value through OnProgress itself.
    if (targets.empty() || startTargetsCount <= 0) return;
    const float n = static_cast<float>(targets.size());
    const float total = static_cast<float>(startTargetsCount);
    // Targets no longer in the list count as done. With 4 at the start and 3 left this is 0.25; if
    // one of those is at 0.5 and the others at 0, the total becomes 0.375. An empty reference
    // still in the list adds nothing.
    float progress = (total - n) / total;
    for (const auto& target : targets)
        if (target) progress += target->ProgressOnTarget() / total;
    OnProgress(progress);
}

void ToothOperation::OnProgress(float totalProgress) {
    // 0.92 is shown as 1 while 0.89 stays 0.89; the ring and the listeners get the same value.
    const float shown = totalProgress >= kShownAsFull ? 1.0f : totalProgress;
    if (toolProgressBar) toolProgressBar->SetProgress(shown);
    OnMechanicProgress.Raise(shown);
}

void ToothOperation::ShowRewardEffect(engine::Vec3 position) {
    if (DentistGameManager* office = DentistGameManager::Instance()) office->ShowRewardEffect(position);
    // The haptic plays even when there is no game manager to show the effect.
    engine::PlayHaptic(engine::HapticType::Success);
}

void ToothOperation::PlayToolOperationClip() {
    sound::SoundControl::PlayEffectOnce(toolAudioClip);
}

engine::Vec2 ToothOperation::Tolerance() const { return shell::Accessibility::Tolerance(deviations); }

// Both overloads ignore their argument, so an operation that needs a real test has to bring its
// own.
bool ToothOperation::IsUserMouseOnTarget(const ToolTarget*) const { return false; }

bool ToothOperation::IsUserMouseOnTarget(const engine::Transform*) const { return false; }

engine::Vec3 ToothOperation::WorkingPoint() const {
    // Without a work-area object the tool's own position stands in for its tip.
    return toolWorkAreaObject ? toolWorkAreaObject->transform()->position() : transform()->position();
}

}  // namespace office
