#pragma once
// DragObject: a UI element the player drags by touch. On release it can complete its movement
// (dropped near endPosition, swiped down quickly, dragged out of its start zone) or slide back to
// startPosition; LateTick can keep it inside a box. Positions are anchored positions (x and y).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"
#include "engine/ui/rect_transform.h"

namespace office {

class DragObject : public engine::Behaviour {
    DENTIST_COMPONENT(DragObject, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<DragObject>& t);

    bool withReturnOnStartPos = false;      // slide back after every release
    bool withTweakingToEndPos = false;      // a release near endPosition completes, elsewhere slides back
    bool withCheckingMovingBounds = false;  // keep inside boundPoints[0] (lower) .. boundPoints[1] (upper)
    std::vector<engine::Vec2> boundPoints;
    engine::Vec3 startPosition;
    engine::Vec3 endPosition;
    engine::Ref<engine::RectTransform> objectRect;  // default: this object's
    engine::Vec2 deviations;                         // per-axis tolerances
    bool setToInitialPositionOnEnable = false;
    engine::SceneEvent<> onCompleteMovement;
    engine::SceneEvent<> onReturnToStartPos;
    bool isOutOfZoneObject = false;  // a release outside the start zone completes
    bool isSwipe = false;            // a quick downward swipe completes
    float returnSpeedCoefficient = 2;  // the slide back lasts 1 / this many seconds
    float dragTime = 0.3f;             // seconds after selection within which a release is a swipe
    bool isSwipeTime = true;
    float _currentSinceTap = 0;
    engine::RoutineHandle _returnRoutine;
    engine::Ref<engine::DragTranslate> _dragTranslate;
    engine::Ref<engine::FingerSelectable> _selectable;

    void SetupTouchComponents();

    void OnCreate() override;
    void OnStart() override;
    void OnActivate() override;
    void LateTick() override;

private:
    void HandleRelease();
    void StartSwipeWindow();
    void StartReturn();
    engine::Routine SwipeWindow();
    engine::Routine ReturnToStartPos();
    engine::Vec2 Position() const;

    engine::RoutineHandle swipeRoutine_;
};

}  // namespace office
