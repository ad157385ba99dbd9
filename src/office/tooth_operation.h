#pragma once
// ToothOperation: the base of every tooth operation. The operation's object is the tool the player
// picks up; its graphic is a child. The base owns what all tools share: the hint that shows where
// to take the tool, the blinking indicator, picking up and scaling, following the finger (through
// the touch-gesture components), tilting with the finger's horizontal position, putting the tool
// back, turning the targets' progress into one total, reporting it to the level driver and the
// progress ring, and ending the operation after a delay.
//
// Subclasses return their kind from OperationType, prepare their targets in SetupTargets (and set
// endPos there), drive the targets' progress themselves, report it with
// UpdateTotalProgressWithTargets or OnProgress, and call EndMechanic once the last target is done
// (or, for an operation that hands the level on itself, ReportCompleteToDriver). A treatment made
// of several operations lists its later stages in StageOperations.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/scene_event.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_handle.h"
#include "office/operation_state.h"
#include "office/pickable_object.h"
#include "office/tool_target.h"
#include "office/tooth_operation_kind.h"

namespace ui {
class MigateAnimation;
class SpriteRadialFillProgressBar;
}  // namespace ui

namespace office {

class InputController;

class ToothOperation : public PickableObject {
    DENTIST_COMPONENT(ToothOperation, PickableObject)
public:
    static void Reflect(engine::TypeBuilder<ToothOperation>& t);

    // Set in the scene.
    engine::SceneEvent<> onStartMechanic;
    engine::SceneEvent<> onEndMechanic;
    engine::Ref<engine::GameObject> toolWorkAreaObject;
    engine::Vec2 deviations;
    engine::Ref<engine::GameObject> hintObject;
    engine::Ref<engine::Transform> afterPressedInstrumentPosAndRotation;
    float scaleCoefficientAfterPressing = 1.8f;
    float leftRotationZ = 0;
    float rightRotationZ = 0;
    engine::Ref<engine::GameObject> graphicObject;
    std::shared_ptr<engine::AudioClip> toolAudioClip;
    engine::Ref<engine::GameObject> iconObject;
    engine::Ref<ui::SpriteRadialFillProgressBar> toolProgressBar;
    engine::Ref<ui::MigateAnimation> migateAnimation;
    engine::Color hintColor = engine::Color::White();
    engine::Ref<engine::SpriteRenderer> indicatorSpriteRenderer;
    float indicatorBlinkTime = 0.35f;
    engine::Vec2 offset;
    // Total progress, 0 to 1 (0.9 and more reported as 1).
    engine::Event<float> OnMechanicProgress;

    // When the hooks run, and the state steps (operation_state.h) they take:
    //   creation     OnCreate, once: touch set-up, idle-hint subscriptions, SetupTargets, ShowToolHint
    //   activation   OnActivate, each time the object becomes active: Activate, HintTool, OnProgress(0)
    //   start        StartMechanic (the driver): object shown (OnActivate first), Start, onStartMechanic
    //   pick         OnPress: Press; Pick when moving is on, StopHintTool, SetActiveView
    //   drag         OnDrag, each frame while pressed: CorrectRotation
    //   work         Tick (the subclass's): reads IsToolPicked and IsMechanicActive, drives the
    //                targets, reports with UpdateTotalProgressWithTargets or OnProgress
    //   frame end    LateTick: the finishing step (steady hands), UpdateScale
    //   release      OnRelease, then OnClick when let go over the tool: HoldToFinish (steady hands,
    //                over the target) or OnMouseUpAction: Drop, ReturnToStartPoint, ReturnToStartPos
    //   finish       EndMechanic(delay): Finish; after the delay onEndMechanic, then Stop
    //   deactivation OnDeactivate: OnProgress(0)
    // The interface in the order every operation shares; the virtual ones are those subclasses
    // replace.
    virtual EToothOperation OperationType() const = 0;
    void HintTool();
    virtual void Disable();
    void OnCreate() override;
    void OnActivate() override;
    void StopHintTool();
    virtual void SubscribeToInputEvents();
    virtual void ShowToolHint();
    void OnPress(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    void OnRelease(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    virtual void UpdateScale();
    void ReturnToStartPos() override;
    virtual void SetupTargets() = 0;
    virtual void StartMechanic();
    virtual void SetActiveView();
    virtual void EndMechanic(float delayBeforeEndMechanic);
    void OnAwaiting();
    void ShowHelp() {}
    void ShowRewardEffect(engine::Vec3 position);
    void OnProgress(float totalProgress);
    void OnDeactivate() override;

    void CorrectRotation();
    void PlayToolOperationClip();
    void UpdateTotalProgressWithTargets(const std::vector<engine::Ref<ToolTarget>>& targets, int startTargetsCount);
    // The per-axis box around a target within which the working point counts as on it: deviations,
    // widened with steady hands.
    engine::Vec2 Tolerance() const;
    // The base work-area test; subclasses fall back on it after their own.
    bool IsUserMouseOnTarget(const ToolTarget* target) const;
    bool IsUserMouseOnTarget(const engine::Transform* target) const;
    void PrintWorldPos(engine::Vec3 position);
    void SetupTouchComponents() override;
    void OnSelectedHandler() {}
    void LateTick() override;

    // Operations that are later stages of this treatment (shown and ended by the scene's wiring
    // as the treatment goes on). The level driver forwards their progress too, and a completion
    // that one of them reports to the driver counts as this operation's.
    virtual std::vector<ToothOperation*> StageOperations() const { return {}; }

    // What the built-in player reads to play an operation: the tool to press, the point of the tool
    // that has to reach a target, the targets still to work on (world positions, the next first)
    // and the operation's state.
    engine::GameObject* Tool() const { return gameObject(); }
    engine::Vec3 WorkingPoint() const;
    virtual std::vector<engine::Vec3> TargetPositions() const { return {}; }
    // The working point is on a target it works on by being there (steady hands let such a tool
    // go over its target and finish the step).
    virtual bool WorkingPointOnTarget() const { return false; }
    // Where the run stands: isMechanicActive, and whether the operation has finished (EndMechanic
    // or ReportCompleteToDriver called since it last started).
    OperationState State() const { return state_; }
    bool IsMechanicActive() const { return office::IsActive(state_); }
    bool IsFinished() const { return office::IsFinished(state_); }
    // Where the tool is: isToolPicked, and a tool let go over its target that is finishing its step.
    ToolHand Hand() const { return hand_; }
    bool IsToolPicked() const { return IsInHand(hand_); }
    bool IsFinishingStep() const { return hand_ == ToolHand::FinishingStep; }
    // The only ways the state changes. The base's hooks take these steps; subclasses take Activate
    // and Stop for their own activation and end, and Drop when they put the tool away; a test may
    // take them to put an operation into a given moment. A step the hand cannot take is refused
    // with an error line.
    void ChangeState(OperationStep step) { state_ = NextState(state_, step); }
    void ChangeHand(HandStep step);
    // The tool plays an animation of its own (isAnimated).
    bool IsAnimated() const { return isAnimated; }
    // The graphic is still gliding under the finger after a pick-up.
    bool IsMovingToFinger() const { return moveToPressedPosTween.IsPlaying(); }
    // The world point the tool hint travels to.
    engine::Vec2 EndPos() const { return endPos; }

protected:
    // Shared by every operation; made by the first one that sets up touch input.
    SharedTouch& Shared() const override { return TouchGestures::Of<ToothOperation>(); }
    engine::Transform* RestingGraphic() const override;

    // Hands the level on to the driver at once, for an operation that completes itself without
    // EndMechanic (its end event stays unraised). Counts once per start.
    void ReportCompleteToDriver();
    // Stops listening to the input controller's idle events (for subclasses with their own idle
    // handling, which override SubscribeToInputEvents).
    void UnsubscribeFromInputEvents();
    // What the finger-down does to the idle hint: stops the attention effect, hides the hint and
    // puts it back at startHintPos.
    void StopIdleHint();
    // The pointer's world point through the input controller's camera (depth: minus the camera's
    // z); false without a camera.
    bool FingerWorldPoint(engine::Vec3& point) const;
    // The graphic's local position that puts the pick-up anchor (afterPressedInstrumentPosAndRotation)
    // at finger + offset, with the graphic at its held scale and its current tilt.
    engine::Vec3 HeldGraphicPosition(engine::Vec3 finger) const;
    // Shows the hint and sends it to a world point over HINT_TOOL_ANIMATION_DURATION; then it goes
    // back to startHintPos and hides.
    void SendHintTo(engine::Vec3 point);

    // Runtime state, under the names every operation shares (the resting pose, the drag components
    // and the return tweens are PickableObject's).
    engine::Vec2 endPos;
    engine::RoutineHandle indicatorBlinkroutine;
    engine::TweenHandle moveToPressedPosTween;
    bool isUserMouseOnTarget = false;
    bool isPressed = false;
    bool isDragged = false;
    bool isAnimated = false;
    bool isHintEnabled = false;
    engine::Vec3 _lastPressedPos;
    engine::Vec3 startHintPos;
    engine::Vec3 startToolPosition;

private:
    // The anchor in the graphic's own space; the graphic's origin when the anchor is not part of it.
    engine::Vec3 AnchorInGraphic() const;
    engine::Routine IndicatorBlink();
    static engine::Routine EndAfter(engine::Ref<ToothOperation> operation, float delay);

    // With steady hands, a tool let go over its target stays there, held, until its step is done
    // (or steadyFinishStepSeconds have passed); then it goes back as on a release.
    void FinishStepAfterRelease();
    float finishingSeconds_ = 0;

    engine::TweenHandle scaleTween_;
    OperationState state_ = OperationState::Idle;
    ToolHand hand_ = ToolHand::Free;
    engine::Connection awaitingNew_, stopAwaiting_;  // the input controller's idle events
    engine::Connection worldPosition_, selected_;
};

}  // namespace office
