/*
 * Gives a tray piece its own drag handling and its held and resting looks. OnStart records the
 * local place and sorting at which the piece rests; OnPress raises the picture, and OnRelease
 * restores the recorded sorting and slides the piece back.
 */
#include "operations/tray_piece.h"

#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"
#include "engine/tween/tweening.h"
#include "office/topmost_sorting.h"
#include "office/touch_gesture_setup.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TrayPiece)

namespace {
constexpr float kBackToTrayTime = 0.1f;
}

void TrayPiece::Reflect(engine::TypeBuilder<TrayPiece>& t) {
    t.Field("isSetToJowl", &TrayPiece::isSetToJowl)
        .Method("EnableMoving", &TrayPiece::EnableMoving)
        .Method("DisableMoving", &TrayPiece::DisableMoving);
}

void TrayPiece::OnCreate() {
    FindPicture();
    SetupTouchComponents();
}

void TrayPiece::OnStart() {
    startLocalPos = transform()->localPosition();
    if (engine::SpriteRenderer* picture = Picture()) {
        defaultSortingLayerName = picture->sortingLayerName;
        defaultSortingOrder = picture->sortingOrder;
    }
}

void TrayPiece::ActivateTouchInput() {
    office::EnsureSharedTouchObjects(Shared());
}

void TrayPiece::SetupTouchComponents() {
    ActivateTouchInput();
    office::EnsureDragComponents(gameObject(), _dragTranslate, _selectable);
}

// Two of the four components belong to this piece, but the finger detector and selector come from
// Shared(). Switching one piece therefore also switches those for the other pieces of its kind,
// while their own selectables and drag-translates stay as they were.
void TrayPiece::SetSharedEnabled(bool enabled) {
    const office::SharedTouch& shared = Shared();
    office::SetComponentsEnabled(
        {_selectable.Get(), _dragTranslate.Get(), shared.fingerDown.Get(), shared.selectByFinger.Get()}, enabled);
}

void TrayPiece::EnableMoving() { SetSharedEnabled(true); }

void TrayPiece::DisableMoving() { SetSharedEnabled(false); }

void TrayPiece::OnPress(const engine::PointerEvent&) {
    if (engine::SpriteRenderer* picture = Picture()) office::DrawOnTop(*picture);
}

void TrayPiece::OnRelease(const engine::PointerEvent&) {
    if (engine::SpriteRenderer* picture = Picture()) {
        picture->sortingLayerName = defaultSortingLayerName;
        picture->sortingOrder = defaultSortingOrder;
    }
    // The sorting above is restored in either case; the flag only cancels the slide back.
    if (!isSetToJowl) engine::DOLocalMove(transform(), startLocalPos, kBackToTrayTime);
}

}  // namespace operations
