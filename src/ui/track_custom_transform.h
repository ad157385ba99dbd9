#pragma once
// TrackCustomTransform: keeps this object at another object's world position every frame, and
// destroys this object once the tracked one is gone.
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace ui {

class TrackCustomTransform : public engine::Behaviour {
    DENTIST_COMPONENT(TrackCustomTransform, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<TrackCustomTransform>& t);

    engine::Ref<engine::Transform> trackedTransform;

    void Tick() override;
};

}  // namespace ui
