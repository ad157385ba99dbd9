/*
 * Lets an object be dragged and sends it home when it is dropped. RecordRestingPose stores the
 * pose that both return methods aim for, so it has to run before the first return. A press goes
 * through BeginPickUp, which stops the glide home; a release goes through PutBack, which starts
 * the graphic's settling and the object's own glide.
 */
#include "office/pickable_object.h"

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "office/touch_gesture_setup.h"
#include "shell/game_settings.h"

namespace office {

DENTIST_REGISTER_COMPONENT(PickableObject)

namespace {
constexpr float kSettleTime = 0.2f;
}  // namespace

void PickableObject::Reflect(engine::TypeBuilder<PickableObject>& t) {
    t.Field("isMovingEnabled", &PickableObject::isMovingEnabled)
        .Method("OnMouseUpAction", &PickableObject::OnMouseUpAction)
        .Method("ReturnToStartPos", &PickableObject::ReturnToStartPos)
        .Method("ReturnToStartPoint", &PickableObject::ReturnToStartPoint)
        .Method("EnableMoving", &PickableObject::EnableMoving)
        .Method("DisableMoving", &PickableObject::DisableMoving);
}

void PickableObject::ActivateTouchInput() {
    EnsureSharedTouchObjects(Shared());
}

void PickableObject::SetupTouchComponents() {
    ActivateTouchInput();
    EnsureDragComponents(gameObject(), _dragTranslate, _selectable);
}

void PickableObject::EnableMoving() { SetMoving(true); }

void PickableObject::DisableMoving() { SetMoving(false); }

// The flag changes together with the components because BeginPickUp reads only the flag: a press
// that still arrives while moving is off is refused there.
void PickableObject::SetMoving(bool enabled) {
    const SharedTouch& shared = Shared();
    SetComponentsEnabled({_selectable.Get(), _dragTranslate.Get(), shared.fingerDown.Get(), shared.selectByFinger.Get()},
                         enabled);
    isMovingEnabled = enabled;
}

// The pose is local, so the way home follows a parent that has moved. Called away from rest, this
// would make the current place the new home.
void PickableObject::RecordRestingPose() {
    startLocalPos = transform()->localPosition();
    if (engine::Transform* graphic = RestingGraphic()) {
        startScale = graphic->localScale();
        startGraphicsLocalPosition = graphic->localPosition();
        startGraphicsRotation = graphic->localEulerAngles();
    }
}

bool PickableObject::BeginPickUp() {
    if (!isMovingEnabled) return false;
    moveToStartPosTween.Kill();
    return true;
}

void PickableObject::PutBack() {
    ReturnToStartPoint();
    // An inactive object only has its graphic settled; its own position stays where it was
    // dropped.
    if (gameObject()->activeInHierarchy()) ReturnToStartPos();
}

void PickableObject::ReturnToStartPoint() {
    engine::Transform* graphic = RestingGraphic();
    if (!graphic) return;
    // Finishing the stored tween first keeps an old and a new settling from pulling at the same
    // graphic.
    rotateToPressedPosTween.Complete();
    engine::TweenHandle rotate = engine::DOLocalRotate(graphic, startGraphicsRotation, kSettleTime);
    _moveToPressedPosTween.Complete();
    engine::TweenHandle move = engine::DOLocalMove(graphic, startGraphicsLocalPosition, kSettleTime);
    // An object that is its own graphic leaves these unstored: ReturnToStartPos calls this again
    // right away, and completing the first pair there would snap the object home. Its return
    // tween, made after them, sets the pace.
    if (graphic == transform()) return;
    rotateToPressedPosTween = rotate;
    _moveToPressedPosTween = move;
}

void PickableObject::ReturnToStartPos() {
    ReturnToStartPoint();
    // Ends a glide still under way so that two do not compete; IsReturning and BeginPickUp work on
    // the handle stored next.
    moveToStartPosTween.Kill();
    moveToStartPosTween = engine::DOLocalMove(transform(), startLocalPos, shell::GameSettings::Get().TOOLS_RETURN_TIME);
}

}  // namespace office
