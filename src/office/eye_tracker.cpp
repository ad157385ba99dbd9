/*
 * Turns the pointer's screen position into a limited offset from the pupil's starting point.
 * OnStart records that point and finds a camera, then Tick either follows the pointer or, on
 * release, starts a short tween home. The tween handle is shared between the two, so that a new
 * touch can cancel a return in progress.
 */
#include "office/eye_tracker.h"

#include "engine/input/pointer_input.h"
#include "engine/tween/transform_tweens.h"

namespace office {

namespace {
constexpr float kFingerDepth = 10;
constexpr float kReturnDuration = 0.1f;
}  // namespace

void EyeTracker::Reflect(engine::TypeBuilder<EyeTracker>& t) {
    t.Field("clampMagnitude", &EyeTracker::clampMagnitude)
        .Field("mainCamera", &EyeTracker::mainCamera)
        .Field("startLocalPos", &EyeTracker::startLocalPos);
}

void EyeTracker::OnStart() {
    // Read once, so it stays the centre of the pupil's movement even if the object is moved later.
    startPos = transform()->position();
    if (!mainCamera) mainCamera = engine::Camera::main();
}

void EyeTracker::Tick() {
    const engine::PointerInput& input = engine::PointerInput::Get();
    if (input.held() || input.down()) {
        LookAt(input.position());
    } else if (input.up()) {
        moveToStartPosTween = engine::DOLocalMove(transform(), engine::Vec3{}, kReturnDuration);
    }
}

void EyeTracker::LookAt(engine::Vec2 screenPosition) {
    if (!mainCamera) return;
    // A return tween left running would keep pulling the pupil home against the finger.
    if (moveToStartPosTween) {
        moveToStartPosTween.Pause();
        moveToStartPosTween.Kill();
    }
    engine::Vec3 finger = mainCamera->ScreenToWorldPoint({screenPosition.x, screenPosition.y, kFingerDepth});
    engine::Transform* parent = transform()->parent();
    engine::Vec3 local = parent ? parent->InverseTransformPoint(finger) : finger;
    engine::Vec3 offset = local - startLocalPos;
    float length = offset.Length();
    // Shortens the offset but keeps its direction: with clampMagnitude 2, (3, 4, 0) has length 5
    // and becomes (1.2, 1.6, 0). A shorter offset passes unchanged.
    if (length > clampMagnitude && length > 0) offset = offset * (clampMagnitude / length);
    transform()->SetPosition(startPos + offset);
}

DENTIST_REGISTER_COMPONENT(EyeTracker)

}  // namespace office
