/*
 * Finds what each pointer presses and remembers it by pointer id, so the later drag and release
 * hooks reach that same object even after the pointer has slid off it. A press runs the hit test
 * and stores its result, a held pointer only reads that record, and a release erases it and tests
 * again to decide on a click. Each hook goes to the enabled behaviours of one object.
 */
#include "engine/input/pointer_dispatcher.h"

#include "engine/core/transform.h"
#include "engine/input/collider.h"
#include "engine/input/pointer_input.h"
#include "engine/input/world_raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool HasHandlers(const GameObject* o) {
    for (auto& c : o->components())
        if (c->GetType().IsA(Behaviour::StaticType()) && c->isActiveAndEnabled()) return true;
    return false;
}

template <typename Hook>
void Send(GameObject* o, const PointerEvent& e, Hook hook) {
    // Gathers the behaviours before any hook runs, since a hook may change the object's
    // components. Each reference is checked again just before its call, so a behaviour destroyed
    // or disabled by an earlier hook is skipped.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : o->components())
        if (c->GetType().IsA(Behaviour::StaticType())) targets.emplace_back(static_cast<Behaviour*>(c.get()));
    for (auto& ref : targets) {
        Behaviour* b = ref.Get();
        if (b && b->isActiveAndEnabled()) (b->*hook)(e);
    }
}

Vec3 WorldPositionOn(const GameObject* o, Vec2 screen) {
    const Camera* camera = Camera::main();
    if (!camera) return Vec3(screen);
    // Depth is measured along z from the camera: with the camera at z -10 and the object at z 0,
    // the point is taken 10 units away.
    float depth = o->transform()->position().z - camera->transform()->position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

}  // namespace

PointerTarget PointerDispatcher::HitTest(Vec2 screen) {
    PointerTarget target;
    if (Engine::Current()->FindModule<CanvasSystem>()) {
        if (Graphic* g = CanvasSystem::Get().Raycast(screen)) {
            target.ui = true;
            target.worldPosition = Vec3(screen);
            for (GameObject* o = g->gameObject(); o; o = o->parent())
                if (HasHandlers(o)) {
                    target.object = o;
                    break;
                }
            // Returns even when no object with handlers was found, so a plain graphic still blocks
            // the world beneath it.
            return target;
        }
    }
    if (const Camera* camera = Camera::main()) {
        auto hits = RaycastWorld(screen, *camera);
        if (!hits.empty()) {
            target.object = hits.front().collider->gameObject();
            target.worldPosition = WorldPositionOn(target.object, screen);
        }
    }
    return target;
}

GameObject* PointerDispatcher::PressedObject(int id) const {
    auto it = presses_.find(id);
    return it == presses_.end() ? nullptr : it->second.object.Get();
}

void PointerDispatcher::Dispatch(const std::vector<Pointer>& pointers) {
    for (const Pointer& p : pointers) {
        PointerEvent e;
        e.pointerId = p.id;
        e.screenPosition = p.position;
        e.delta = p.delta();
        if (p.down) {
            PointerTarget t = HitTest(p.position);
            // A press that hits nothing is stored too, with a null object, so sliding onto an
            // object later does not press it.
            presses_[p.id] = {t.object, t.ui};
            if (t.object) {
                e.worldPosition = t.worldPosition;
                Send(t.object, e, &Behaviour::OnPress);
            }
            continue;
        }
        auto it = presses_.find(p.id);
        if (it == presses_.end()) continue;
        GameObject* o = it->second.object.Get();
        if (o) e.worldPosition = it->second.ui ? Vec3(p.position) : WorldPositionOn(o, p.position);
        if (p.held) {
            if (o) Send(o, e, &Behaviour::OnDrag);
            continue;
        }
        bool ui = it->second.ui;
        // Erased before the hooks run, so PressedObject no longer reports this pointer during
        // OnRelease; `ui` is copied first because the erase ends the iterator's life.
        presses_.erase(it);
        if (!o) continue;
        Ref<GameObject> ref(o);
        Send(o, e, &Behaviour::OnRelease);
        if (!ref) continue;
        PointerTarget now = HitTest(p.position);
        if (now.object == o && now.ui == ui) Send(o, e, &Behaviour::OnClick);
    }
}

}  // namespace engine
