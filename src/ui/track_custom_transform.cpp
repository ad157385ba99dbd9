/*
 * Follows another object's world position each frame and ends along with it.
 */
#include "ui/track_custom_transform.h"

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace ui {

DENTIST_REGISTER_COMPONENT(TrackCustomTransform)

void TrackCustomTransform::Reflect(engine::TypeBuilder<TrackCustomTransform>& t) {
    t.Field("trackedTransform", &TrackCustomTransform::trackedTransform);
}

void TrackCustomTransform::Tick() {
    engine::Transform* tracked = trackedTransform.Get();
    if (!tracked) {
        // An unset reference reads as null too, so assign it before the first Tick or the whole
        // object is destroyed.
        engine::Destroy(gameObject());
        return;
    }
    transform()->SetPosition(tracked->position());
}

}  // namespace ui
