#pragma once
// PickableObject: what the player picks up with a finger and drops again, a tool or a present. It
// owns what they share: the touch pieces (the detector objects shared by the objects of each
// concrete class, and the object's drag-translate and finger-selectable), switching moving on
// and off, the resting pose taken at creation and the way back to it once dropped: the graphic
// settles to its resting rotation and local position in 0.2 s while the object glides to
// startLocalPos in TOOLS_RETURN_TIME.
#include "engine/core/component.h"
#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"
#include "engine/tween/tween_handle.h"
#include "office/touch_gesture_setup.h"

namespace office {

class PickableObject : public engine::Behaviour {
    DENTIST_COMPONENT(PickableObject, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<PickableObject>& t);

    // Set in the scene: the object may be picked up.
    bool isMovingEnabled = true;

    // What a release does.
    virtual void OnMouseUpAction() = 0;
    // The object glides back to startLocalPos (the graphic settles first).
    virtual void ReturnToStartPos();
    // The graphic settles to its resting rotation and local position.
    virtual void ReturnToStartPoint();

    // Makes the shared touch objects if they are missing.
    void ActivateTouchInput();
    // ActivateTouchInput, then finds or adds the object's drag-translate and finger-selectable.
    virtual void SetupTouchComponents();
    // Switch the object's selectable and drag-translate and the shared finger-down and
    // select-by-finger on (off); the shared ones affect every object of the class.
    void EnableMoving();
    void DisableMoving();

    // Dropped, the object is gliding back to its place.
    bool IsReturning() const { return moveToStartPosTween.IsPlaying(); }

protected:
    // The shared touch objects of the concrete class.
    virtual SharedTouch& Shared() const = 0;
    // What settles back to rest: a tool's graphic, or a present itself. May be null.
    virtual engine::Transform* RestingGraphic() const = 0;

    // Takes the resting pose: startLocalPos of the object; startScale, startGraphicsLocalPosition
    // and startGraphicsRotation of the resting graphic.
    void RecordRestingPose();
    // The start of a press: false while moving is off; otherwise the way back stops.
    bool BeginPickUp();
    // The graphic settles and, while the object is active, the object goes back.
    void PutBack();

    engine::Vec3 startScale{1, 1, 1};
    engine::Vec3 startLocalPos;
    engine::Vec3 startGraphicsLocalPosition;
    engine::Vec3 startGraphicsRotation;
    engine::Ref<engine::DragTranslate> _dragTranslate;
    engine::Ref<engine::FingerSelectable> _selectable;
    engine::TweenHandle rotateToPressedPosTween;
    engine::TweenHandle _moveToPressedPosTween;
    engine::TweenHandle moveToStartPosTween;

private:
    void SetMoving(bool enabled);
};

}  // namespace office
