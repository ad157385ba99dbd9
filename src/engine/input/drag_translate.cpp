/*
 * Moves an object by the change in the mean screen position of the fingers that drive it.
 * Translate picks those fingers from the gesture layer's list, averages their present and last
 * positions, and applies the difference directly under a Canvas or through a camera elsewhere. It
 * relies on Gestures having updated the fingers earlier in the frame.
 */
#include "engine/input/drag_translate.h"

#include "engine/core/transform.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/gestures.h"
#include "engine/input/pointer_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(DragTranslate)

void DragTranslate::Reflect(TypeBuilder<DragTranslate>& t) {
    t.Field("requiredSelectable", &DragTranslate::requiredSelectable)
        .Field("camera", &DragTranslate::camera)
        .Field("ignoreStartedOverGui", &DragTranslate::ignoreStartedOverGui);
}

ComponentList<DragTranslate>* DragTranslate::ActiveList(bool make) {
    PointerInput* module = CurrentModule<PointerInput>(make);
    return module ? &module->gestures().dragTranslates() : nullptr;
}

void DragTranslate::Translate() {
    const Gestures& gestures = PointerInput::Get().gestures();
    std::vector<const Finger*> fingers;
    // With a selectable, ignoreStartedOverGui has no effect. A selecting finger that is gone
    // leaves the list empty, and nothing moves.
    if (FingerSelectable* s = requiredSelectable.Get()) {
        if (!s->isSelected()) return;
        if (s->selectingFinger() >= 0) {
            if (const Finger* f = gestures.FindFinger(s->selectingFinger())) fingers.push_back(f);
        } else {
            for (const Finger& f : gestures.fingers()) fingers.push_back(&f);
        }
    } else {
        for (const Finger& f : gestures.fingers())
            if (!(ignoreStartedOverGui && f.startedOverGui)) fingers.push_back(&f);
    }
    if (fingers.empty()) return;
    // One finger going from x 10 to 14 and another resting at 20 give means of 15 and 17, a move
    // of 2.
    Vec2 now, last;
    for (const Finger* f : fingers) {
        now += f->screenPosition;
        last += f->lastScreenPosition;
    }
    now = now / static_cast<float>(fingers.size());
    last = last / static_cast<float>(fingers.size());
    if (now == last) return;

    Transform* t = transform();
    if (GetComponentInParent<Canvas>()) {  // UI space is screen space
        t->SetPosition(t->position() + Vec3(now - last));
        return;
    }
    const Camera* cam = camera ? camera.Get() : Camera::main();
    if (!cam) return;
    // Both points need the object's own depth: under perspective, the same pixels cover more of
    // the world further away.
    float depth = t->position().z - cam->transform()->position().z;
    Vec3 delta = cam->ScreenToWorldPoint({now.x, now.y, depth}) - cam->ScreenToWorldPoint({last.x, last.y, depth});
    t->SetPosition(t->position() + delta);
}

}  // namespace engine
