/*
 * Turns a screen point into a selection: it finds the selectable there, deselects earlier ones as
 * the two flags ask, then selects the new one. mine_ lists what this component selected, so
 * selections made elsewhere are left alone. Activation connects the detector's event to this path
 * and deactivation cuts it.
 */
#include "engine/input/select_by_finger.h"

#include "engine/input/collider.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/world_raycast.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(SelectByFinger)

void SelectByFinger::Reflect(TypeBuilder<SelectByFinger>& t) {
    t.Field("deselectWithFingers", &SelectByFinger::deselectWithFingers)
        .Field("deselectWithNothing", &SelectByFinger::deselectWithNothing)
        .Field("fingerDown", &SelectByFinger::fingerDown)
        .Method("DeselectAll", &SelectByFinger::DeselectAll);
}

namespace {
FingerSelectable* SelectableAbove(GameObject* o) {
    // A disabled selectable does not end the climb; an enabled one higher up can still be found.
    for (; o; o = o->parent())
        if (auto* s = o->GetComponent<FingerSelectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}
}  // namespace

FingerSelectable* SelectByFinger::FindSelectable(Vec2 screen) {
    // A UI hit settles the answer even when it yields null, so world objects behind the UI are not
    // tried.
    if (Engine::Current()->FindModule<CanvasSystem>())
        if (Graphic* g = CanvasSystem::Get().Raycast(screen)) return SelectableAbove(g->gameObject());
    const Camera* camera = Camera::main();
    if (!camera) return nullptr;
    // A collider with no selectable above it is passed over, and the next hit beneath it gets its
    // chance.
    for (const WorldHit& hit : RaycastWorld(screen, *camera))
        if (FingerSelectable* s = SelectableAbove(hit.collider->gameObject())) return s;
    return nullptr;
}

void SelectByFinger::Select(FingerSelectable* target, int fingerIndex) {
    if (!isActiveAndEnabled()) return;
    // Drops entries that were destroyed or deselected elsewhere since the last call.
    std::erase_if(mine_, [](const Ref<FingerSelectable>& r) { return !r || !r->isSelected(); });
    if (!target) {
        if (deselectWithNothing) DeselectAll();
        return;
    }
    if (deselectWithFingers) {
        // Walks a copy, so the loop holds even if a Deselect leads to a change in mine_. The
        // deselected entries stay in mine_ until a later call prunes them.
        auto others = mine_;
        for (auto& r : others)
            if (r.Get() != target) r->Deselect();
    }
    target->Select(fingerIndex);
    if (std::find(mine_.begin(), mine_.end(), Ref<FingerSelectable>(target)) == mine_.end()) mine_.emplace_back(target);
}

void SelectByFinger::SelectAtScreenPosition(const Finger& finger) {
    Select(FindSelectable(finger.screenPosition), finger.index);
}

void SelectByFinger::SelectScreenPoint(Vec2 screenPoint) { Select(FindSelectable(screenPoint), -1); }

void SelectByFinger::OnActivate() {
    // The detector is read only here, so a `fingerDown` set while active takes effect at the next
    // activation.
    if (FingerDownDetector* d = fingerDown.Get())
        onFinger_ = d->onFinger.Connect([this](const Finger& f) { SelectAtScreenPosition(f); });
}

void SelectByFinger::OnDeactivate() { onFinger_.Disconnect(); }

void SelectByFinger::DeselectAll() {
    // Empties the list before the calls, so a Deselect that leads back here finds nothing left to
    // do.
    auto all = std::move(mine_);
    mine_.clear();
    for (auto& r : all)
        if (r) r->Deselect();
}

}  // namespace engine
