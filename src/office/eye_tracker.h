#pragma once
// EyeTracker: on a pupil; while the finger is down the pupil looks towards it, never further than
// clampMagnitude from where it started, and it slides back when the finger is lifted.
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_handle.h"

namespace office {

class EyeTracker : public engine::Behaviour {
    DENTIST_COMPONENT(EyeTracker, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<EyeTracker>& t);

    float clampMagnitude = 0;
    engine::Ref<engine::Camera> mainCamera;
    engine::Vec3 startPos;
    engine::Vec3 startLocalPos;
    engine::TweenHandle moveToStartPosTween;

    void OnStart() override;
    void Tick() override;

private:
    void LookAt(engine::Vec2 screenPosition);
};

}  // namespace office
