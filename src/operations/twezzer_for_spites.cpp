/*
 * Moves spikes from the mouth to the tray by changing their parent: under the tip when gripped,
 * under the drop zone when let go. Tick tries a grip and then a drop on each frame the tool is
 * held, and OnDrag tries a drop as well. A dropped spike leaves the targets list, whose size
 * against the count taken at creation gives the progress. When the list is empty, a delayed
 * routine hides the graphic and the tray and ends the operation through the base class.
 */
#include "operations/twezzer_for_spites.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/tween/tweening.h"
#include "office/input_controller.h"
#include "operations/mouth_targets.h"
#include "shell/accessibility.h"
#include "ui/migate_animation.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TwezzerForSpites)

namespace {

constexpr float kTrayShownX = -3.5f;
constexpr float kTrayHiddenX = -13.5f;
constexpr float kTraySlideTime = 1.0f;
constexpr float kPressScaleTime = 0.1f;
constexpr float kSettleTime = 0.2f;
constexpr float kReturnLegTime = 0.2f;
constexpr float kSlotMoveDelay = 0.1f;
constexpr float kSlotMoveTime = 0.4f;
constexpr int kPulses = 3;
const engine::Vec3 kHeldSpikeLocalPos{0, 1, 0};

// Both comparisons are strict and z is ignored. With a tolerance of 0.5, a distance of 0.4 on both
// axes is inside, while exactly 0.5 on either is outside.
bool Within(engine::Vec3 a, engine::Vec3 b, engine::Vec2 tolerance) {
    return std::fabs(a.x - b.x) < tolerance.x && std::fabs(a.y - b.y) < tolerance.y;
}

// Looks at the last child only: if that is not a spike the result is null, even when an earlier
// child is one.
TwezzerTarget* SpikeOnLastChild(const engine::GameObject* object) {
    if (!object || object->children().empty()) return nullptr;
    return object->children().back()->GetComponent<TwezzerTarget>();
}

engine::Routine EndTweezersAfter(engine::Ref<TwezzerForSpites> tweezers, float delay) {
    co_await engine::WaitRealtime(delay);
    // The engine may have stopped or the tweezers may be gone after the wait, so both are checked
    // again before any member is touched.
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || !engine->isRunning() || !tweezers) co_return;
    if (tweezers->graphicObject) tweezers->graphicObject->SetActive(false);
    // A finger still down when the last spike lands is never released on the hidden tweezers: the
    // tray slides away with its spikes here, not over the next operation's tools.
    tweezers->HideTray();
    // The qualified name bypasses the tweezers' own EndMechanic, which would start this routine
    // again instead of ending the operation. The delay is 0 because the wait has already taken
    // place.
    tweezers->office::ToothOperation::EndMechanic(0);
}

}  // namespace

void TwezzerForSpites::Reflect(engine::TypeBuilder<TwezzerForSpites>& t) {
    t.Field("targetsTemplate", &TwezzerForSpites::targetsTemplate)
        .Field("completeMovementObjectTransform", &TwezzerForSpites::completeMovementObjectTransform)
        .Field("tray", &TwezzerForSpites::tray)
        .Field("trayMigateAnimation", &TwezzerForSpites::trayMigateAnimation)
        .Field("openView", &TwezzerForSpites::openView)
        .Field("closedView", &TwezzerForSpites::closedView)
        .Field("twezzerView", &TwezzerForSpites::twezzerView)
        .Field("withTrashPos", &TwezzerForSpites::withTrashPos)
        .Field("deviationsTray", &TwezzerForSpites::deviationsTray)
        .Field("rewardDelay", &TwezzerForSpites::rewardDelay)
        .Field("trashLayer", &TwezzerForSpites::trashLayer)
        .Method("ShowTray", &TwezzerForSpites::ShowTray)
        .Method("HideTray", &TwezzerForSpites::HideTray);
}

// ---- set-up and hints ----------------------------------------------------------------------------

// In place of the base creation: the graphic's resting rotation stays zero and moving is not
// switched on here.
void TwezzerForSpites::OnCreate() {
    startToolPosition = transform()->position();
    // Must be read before ShowToolHint sends the hint off, because OnIdleEnd puts the hint back at
    // this place.
    if (hintObject) startHintPos = hintObject->transform()->localPosition();
    SetupTouchComponents();
    SubscribeToInputEvents();
    SetupTargets();
    ShowToolHint();
    // Counted after SetupTargets has filled the list and not changed by later drops, so it can
    // serve as the fixed divisor for progress.
    _startTargetsCount = static_cast<int>(targets.size());
    if (graphicObject) startScale = graphicObject->transform()->localScale();
    startPosition = transform()->localPosition();
    if (gameObject()->activeInHierarchy()) ShineAll();
    ShowView(openView);
}

void TwezzerForSpites::SetupTargets() {
    engine::GameObject* group = InstantiateUnderMouth(targetsTemplate);
    if (!group) return;
    for (auto& spike : TargetsOn<TwezzerTarget>(group)) targets.push_back(spike);
    group->SetActive(true);
    for (auto& spike : targets)
        if (spike) spike->gameObject()->SetActive(true);
}

void TwezzerForSpites::SubscribeToInputEvents() {
    office::InputController* input = office::InputController::Instance();
    idle_ = input->OnAwaitingNew.Connect(this, &TwezzerForSpites::OnIdle);
    idleEnd_ = input->OnStopAwaiting.Connect(this, &TwezzerForSpites::OnIdleEnd);
}

void TwezzerForSpites::OnIdle() {
    if (migateAnimation) migateAnimation->StartMigate(kPulses);
    if (!targets.empty()) ShowToolHint();
    ShineAll();
}

void TwezzerForSpites::OnIdleEnd() {
    if (migateAnimation) migateAnimation->StopMigate();
    if (engine::GameObject* hint = hintObject.Get()) {
        // The running tween has to go first, or it would carry the hint away from the start
        // position set below.
        engine::KillTweensOf(hint->transform());
        hint->SetActive(false);
        hint->transform()->SetLocalPosition(startHintPos);
    }
}

// Only the front entry is considered; if its reference is empty no hint is shown, and the next
// spike is not tried.
void TwezzerForSpites::ShowToolHint() {
    if (targets.empty() || !targets.front()) return;
    SendHintTo(targets.front()->WorldPosition());
}

void TwezzerForSpites::ShineAll() {
    for (auto& spike : targets)
        if (spike) spike->EnableShine();
}

void TwezzerForSpites::ShowView(const std::shared_ptr<engine::Sprite>& view) {
    if (twezzerView) twezzerView->sprite = view;
}

// ---- the tray ------------------------------------------------------------------------------------

void TwezzerForSpites::MoveTray(float localX) {
    if (!tray) return;
    // Stops an opposite slide that is still under way, so two tweens do not pull the tray both
    // ways. The new slide takes the full second from wherever the tray is: from -8.5, halfway out,
    // it covers 5 units instead of 10.
    engine::KillTweensOf(tray->transform());
    engine::DOLocalMoveX(tray->transform(), localX, kTraySlideTime);
}

void TwezzerForSpites::ShowTray() { MoveTray(kTrayShownX); }

void TwezzerForSpites::HideTray() { MoveTray(kTrayHiddenX); }

// ---- picking up and putting back -----------------------------------------------------------------

void TwezzerForSpites::OnPress(const engine::PointerEvent& event) {
    ToothOperation::OnPress(event);
    if (graphicObject) {
        // Scaling from the recorded startScale keeps repeated presses from adding up: with a scale
        // of 1 and a coefficient of 1.2, a second press still aims at 1.2, not 1.44.
        const engine::Vec3 s = startScale;
        const float k = scaleCoefficientAfterPressing;
        engine::DOScale(graphicObject->transform(), engine::Vec3{s.x * k, s.y * k, s.z * k}, kPressScaleTime);
    }
    if (migateAnimation) migateAnimation->StopMigate();
    ShowView(openView);
    ShineAll();
    ShowTray();
}

void TwezzerForSpites::SetActiveView() {
    engine::Vec3 finger;
    if (graphicObject && FingerWorldPoint(finger)) graphicObject->transform()->SetLocalPosition(HeldGraphicPosition(finger));
}

void TwezzerForSpites::OnDrag(const engine::PointerEvent& event) {
    ToothOperation::OnDrag(event);
    if (DropCheck() && trayMigateAnimation) trayMigateAnimation->StopMigate();
    ToothOperation::OnDrag(event);
}

void TwezzerForSpites::OnClick(const engine::PointerEvent& event) {
    OnMouseUpAction();
    ToothOperation::OnClick(event);
}

void TwezzerForSpites::OnRelease(const engine::PointerEvent& event) {
    OnMouseUpAction();
    ToothOperation::OnRelease(event);
}

void TwezzerForSpites::OnMouseUpAction() {
    ReturnToStartPoint();
    HideTray();
    ToothOperation::OnMouseUpAction();
}

// The tweezers never record a resting pose for the graphic: it goes back to zero.
void TwezzerForSpites::ReturnToStartPoint() {
    if (!graphicObject) return;
    engine::Transform* graphic = graphicObject->transform();
    // Complete brings the earlier tween to its end at once, so the old and the new one do not both
    // drive the graphic.
    rotateToPressedPosTween.Complete();
    rotateToPressedPosTween = engine::DOLocalRotate(graphic, startGraphicsRotation, kSettleTime);
    _moveToPressedPosTween.Complete();
    _moveToPressedPosTween = engine::DOLocalMove(graphic, {0, 0, 0}, kSettleTime);
}

void TwezzerForSpites::ReturnToStartPos() {
    ReturnToStartPoint();
    // Kill drops the earlier move where it stands, so the new one starts from the tool's present
    // place.
    moveToStartPosTween.Kill();
    engine::Ref<TwezzerForSpites> self(this);
    auto closeWhenHome = [self] {
        if (self) self->ShowView(self->closedView);
    };
    // With a spike as the graphic's last child the way home leads through withTrashPos, two legs
    // of 0.2 s; otherwise it is one leg of 0.2 s. Either way the closed view appears only on
    // arrival.
    if (SpikeOnLastChild(graphicObject.Get())) {
        moveToStartPosTween = engine::NewSequence()
                                  .Append(engine::DOLocalMove(transform(), withTrashPos, kReturnLegTime))
                                  .Append(engine::DOLocalMove(transform(), startPosition, kReturnLegTime))
                                  .AppendCallback(closeWhenHome);
    } else {
        moveToStartPosTween = engine::DOLocalMove(transform(), startPosition, kReturnLegTime).OnComplete(closeWhenHome);
    }
}

// ---- gripping and dropping -----------------------------------------------------------------------

void TwezzerForSpites::Tick() {
    // Runs even when the tool is not held, so the tool is kept on the z = 0 plane of its parent at
    // all times.
    const engine::Vec3 p = transform()->localPosition();
    if (p.z != 0) transform()->SetLocalPosition({p.x, p.y, 0});
    if (!IsToolPicked()) return;
    // The grip comes before the drop, so a spike gripped while the tip is already inside the drop
    // zone can be dropped in the same frame.
    GripCheck();
    DropCheck();
}

void TwezzerForSpites::GripCheck() {
    const engine::Vec3 w = WorkingPoint();
    for (auto& spike : targets) {
        if (!spike || !Within(w, spike->WorldPosition(), Tolerance())) continue;
        Grip(*spike);
        return;
    }
}

void TwezzerForSpites::Grip(TwezzerTarget& spike) {
    if (auto* collider = spike.GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    // The counter rises with each grip, so a later spike is drawn above earlier ones: from the
    // default 3, the first gets 4 and the next 5.
    spike.UpdateSortingGroup(++trashLayer);
    for (auto& other : targets)
        if (other) other->DisableShine();
    ShowView(closedView);
    ShowTray();
    // Being a child of the work area is what marks a spike as held: HeldSpike and TargetPositions
    // both go by it. Without a work area nothing is held, and DropCheck finds nothing to drop.
    if (toolWorkAreaObject) {
        spike.transform()->SetParent(toolWorkAreaObject->transform(), true);
        spike.transform()->SetLocalPosition(kHeldSpikeLocalPos);
    }
    if (trayMigateAnimation) trayMigateAnimation->StartMigate(kPulses);
}

TwezzerTarget* TwezzerForSpites::HeldSpike() const { return SpikeOnLastChild(toolWorkAreaObject.Get()); }

// The tip's working point is tested, not the spike's own position. Each call drops at most one
// spike; since Drop takes it from under the tip, a further call in the same frame does not drop it
// again.
bool TwezzerForSpites::DropCheck() {
    TwezzerTarget* spike = HeldSpike();
    if (!spike || !completeMovementObjectTransform) return false;
    if (!Within(WorkingPoint(), completeMovementObjectTransform->position(),
                shell::Accessibility::Tolerance(deviationsTray)))
        return false;
    Drop(*spike);
    return true;
}

void TwezzerForSpites::Drop(TwezzerTarget& spike) {
    spike.SetDefaultMaterial();
    if (isRewardAvaliable) {
        isRewardAvaliable = false;
        ShowRewardEffect(spike.transform()->position());
        StartRoutine(RewardTimer());
    }
    // slot->pos is used as a local position, so the spike needs its new parent before the move
    // below starts.
    spike.transform()->SetParent(completeMovementObjectTransform.Get(), true);
    if (TrayPos* slot = tray ? tray->GetAvailableTrayPos() : nullptr) {
        engine::Ref<TwezzerForSpites> self(this);
        // The clip plays on landing, 0.5 s after the drop: 0.1 s of delay and 0.4 s of movement.
        engine::DOLocalMove(spike.transform(), slot->pos, kSlotMoveTime).SetDelay(kSlotMoveDelay).OnComplete([self] {
            if (self) self->PlayToolOperationClip();
        });
        // Taken at once rather than on landing, so a spike dropped during that half second is
        // given another slot while one is free.
        slot->isAvailable = false;
    }
    // Must precede the progress and the end test, which both read the list's size. The spike
    // itself stays alive on the tray; only its reference is erased.
    std::erase_if(targets, [&](const engine::Ref<TwezzerTarget>& t) { return t.Get() == &spike; });
    // With 4 spikes at the start, the first drop leaves 3 and reports 1 - 3/4 = 0.25; the last
    // reports 1. The guard avoids a division by zero.
    if (_startTargetsCount > 0)
        OnProgress(1.0f - static_cast<float>(targets.size()) / static_cast<float>(_startTargetsCount));
    if (targets.empty()) EndMechanic(1);
    ShowView(openView);
    if (trayMigateAnimation) trayMigateAnimation->StopMigate();
}

// Lets the next drop show the reward effect every rewardDelay seconds from now on.
engine::Routine TwezzerForSpites::RewardTimer() {
    for (;;) {
        // Since the test is >=, a rewardDelay of 0 still waits one frame per round. The endless
        // outer loop gives control back only through this wait, so the delay must not be negative.
        for (float left = rewardDelay; left >= 0; left -= static_cast<float>(engine::Time::Get().deltaTime))
            co_await engine::NextFrame();
        isRewardAvaliable = true;
    }
}

void TwezzerForSpites::EndMechanic(float delayBeforeEndMechanic) {
    // Returns at once; the tool stays as it is until the delay has passed. The routine gets a Ref
    // rather than a bare pointer, so it can tell when the tweezers are gone.
    engine::StartContinuation(EndTweezersAfter(this, delayBeforeEndMechanic));
}

// ---- what the built-in player reads --------------------------------------------------------------

std::vector<engine::Vec3> TwezzerForSpites::TargetPositions() const {
    std::vector<engine::Vec3> out;
    // Held spikes are still in targets, so they are left out by their parent. With no work area,
    // every live spike is listed.
    const engine::Transform* tip = toolWorkAreaObject ? toolWorkAreaObject->transform() : nullptr;
    for (const auto& spike : targets)
        if (spike && !(tip && spike->transform()->IsChildOf(tip))) out.push_back(spike->WorldPosition());
    return out;
}

engine::Vec3 TwezzerForSpites::DropPoint() const {
    // The tool's own position is a fallback for a missing drop zone, in which case DropCheck
    // refuses every drop.
    return completeMovementObjectTransform ? completeMovementObjectTransform->position() : transform()->position();
}

}  // namespace operations
