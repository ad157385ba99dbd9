/*
 * Turns selecting and releasing a draggable rectangle into completion events or a timed slide
 * home. Once OnStart has wired the touch components, selection opens the swipe window and
 * deselection runs HandleRelease, which judges the anchored position against startPosition and
 * endPosition. The swipe window and the slide are coroutines, each with its own handle, and
 * starting one again replaces the run in progress. LateTick applies the box on its own, whatever
 * moved the rectangle.
 */
#include "office/drag_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "office/touch_gesture_setup.h"

namespace office {

namespace {

constexpr int kNoUiLayers = 0;
constexpr float kAtStartTolerance = 0.001f;

engine::Vec2 XY(engine::Vec3 v) { return {v.x, v.y}; }

// Strictly within the per-axis tolerances.
bool Within(engine::Vec2 a, engine::Vec2 b, engine::Vec2 tolerance) {
    // Because the comparison is strict, a zero tolerance matches nothing, not even two identical
    // positions.
    return std::abs(a.x - b.x) < tolerance.x && std::abs(a.y - b.y) < tolerance.y;
}

// Lower bound first, then the upper one (so inverted bounds give the upper one, never undefined).
float ClampBetween(float v, float lower, float upper) { return std::min(std::max(v, lower), upper); }

}  // namespace

DENTIST_REGISTER_COMPONENT(DragObject)

void DragObject::Reflect(engine::TypeBuilder<DragObject>& t) {
    t.Field("withReturnOnStartPos", &DragObject::withReturnOnStartPos)
        .Field("withTweakingToEndPos", &DragObject::withTweakingToEndPos)
        .Field("withCheckingMovingBounds", &DragObject::withCheckingMovingBounds)
        .Field("boundPoints", &DragObject::boundPoints)
        .Field("startPosition", &DragObject::startPosition)
        .Field("endPosition", &DragObject::endPosition)
        .Field("objectRect", &DragObject::objectRect)
        .Field("deviations", &DragObject::deviations)
        .Field("setToInitialPositionOnEnable", &DragObject::setToInitialPositionOnEnable)
        .Field("onCompleteMovement", &DragObject::onCompleteMovement)
        .Field("onReturnToStartPos", &DragObject::onReturnToStartPos)
        .Field("isOutOfZoneObject", &DragObject::isOutOfZoneObject)
        .Field("isSwipe", &DragObject::isSwipe)
        .Field("returnSpeedCoefficient", &DragObject::returnSpeedCoefficient)
        .Field("dragTime", &DragObject::dragTime)
        .Field("isSwipeTime", &DragObject::isSwipeTime);
}

void DragObject::OnCreate() {
    // A rectangle that is already set is kept.
    if (!objectRect) objectRect = GetComponent<engine::RectTransform>();
}

void DragObject::OnStart() { SetupTouchComponents(); }

void DragObject::OnActivate() {
    // Activation slides the object home over time rather than placing it there, and raises
    // onReturnToStartPos at the end.
    if (setToInitialPositionOnEnable) StartReturn();
}

void DragObject::SetupTouchComponents() {
    EnsureSharedTouchObjects(TouchGestures::Of<DragObject>(), kNoUiLayers);
    EnsureDragComponents(gameObject(), _dragTranslate, _selectable);
    engine::FingerSelectable* selectable = _selectable.Get();
    // The listeners hold a Ref and look the object up at each call, so a callback that arrives
    // after it is gone does nothing.
    engine::Ref<DragObject> self(this);
    selectable->onDeselected.AddListener([self] {
        if (DragObject* d = self.Get()) d->HandleRelease();
    });
    selectable->onSelected.AddListener([self] {
        if (DragObject* d = self.Get()) d->StartSwipeWindow();
    });
}

engine::Vec2 DragObject::Position() const {
    engine::RectTransform* rect = objectRect.Get();
    // Without a rectangle the object counts as being at its start, so HandleRelease sees no
    // offset.
    return rect ? rect->anchoredPosition() : XY(startPosition);
}

void DragObject::StartSwipeWindow() {
    // Two windows running together would both add to _currentSinceTap, and the older one could
    // close the newer press's window early.
    StopRoutine(swipeRoutine_);
    swipeRoutine_ = StartRoutine(SwipeWindow());
}

engine::Routine DragObject::SwipeWindow() {
    _currentSinceTap = 0;
    isSwipeTime = true;
    // Time is added after each frame, so the window closes on the first frame that reaches
    // dragTime: with 0.3 and frames of 0.125 s that is the third, at 0.375.
    while (_currentSinceTap < dragTime) {
        co_await engine::NextFrame();
        _currentSinceTap += static_cast<float>(engine::Time::Get().deltaTime);
    }
    isSwipeTime = false;
}

void DragObject::HandleRelease() {
    const engine::Vec2 current = Position();
    const engine::Vec2 start = XY(startPosition);
    // Only downward travel counts: with start.y 100, deviations.y 30 and a release at 60, the drop
    // of 40 completes the movement, while a release at 140 gives -40 and does not.
    if (isSwipe && isSwipeTime && start.y - current.y > deviations.y) onCompleteMovement.Invoke();
    // Both axes must exceed their tolerance: with deviations of (50, 50), an offset of (80, 20)
    // does not complete.
    if (isOutOfZoneObject && std::abs(current.x - start.x) > deviations.x &&
        std::abs(current.y - start.y) > deviations.y)
        onCompleteMovement.Invoke();
    if (withTweakingToEndPos) {
        if (Within(current, XY(endPosition), deviations)) {
            onCompleteMovement.Invoke();
        } else {
            StartReturn();
            // The slide has already been started here; going on could start it a second time
            // through withReturnOnStartPos.
            return;
        }
    }
    engine::RectTransform* rect = objectRect.Get();
    if (withReturnOnStartPos && rect && rect->gameObject()->activeInHierarchy()) StartReturn();
}

void DragObject::StartReturn() {
    // An earlier slide has to end first, or both would write the position every frame.
    StopRoutine(_returnRoutine);
    _returnRoutine = StartRoutine(ReturnToStartPos());
}

engine::Routine DragObject::ReturnToStartPos() {
    // Both ends are read once, so changing startPosition during a slide affects only the next one.
    const engine::Vec2 target = XY(startPosition);
    const engine::Vec2 from = Position();
    // An object already home skips the loop but still raises onReturnToStartPos below.
    float k = Within(from, target, {kAtStartTolerance, kAtStartTolerance}) ? 1 : 0;
    while (k < 1) {
        // The rectangle is looked up again each frame because it may vanish while the coroutine
        // waits. With a coefficient of 2 and frames of 0.125 s, k takes the values 0, 0.25, 0.5
        // and 0.75 and reaches 1 after half a second. The coefficient must be positive, or k never
        // gets there.
        if (engine::RectTransform* rect = objectRect.Get())
            rect->SetAnchoredPosition(from + (target - from) * std::clamp(k, 0.0f, 1.0f));
        k += static_cast<float>(engine::Time::Get().deltaTime) * returnSpeedCoefficient;
        co_await engine::NextFrame();
    }
    // The loop leaves before drawing k = 1, so this write lands exactly on the target.
    if (engine::RectTransform* rect = objectRect.Get()) rect->SetAnchoredPosition(target);
    onReturnToStartPos.Invoke();
    _returnRoutine = {};
}

void DragObject::LateTick() {
    engine::RectTransform* rect = objectRect.Get();
    if (!withCheckingMovingBounds || boundPoints.size() < 2 || !rect) return;
    const engine::Vec2 p = rect->anchoredPosition();
    rect->SetAnchoredPosition({ClampBetween(p.x, boundPoints[0].x, boundPoints[1].x),
                               ClampBetween(p.y, boundPoints[0].y, boundPoints[1].y)});
}

}  // namespace office
