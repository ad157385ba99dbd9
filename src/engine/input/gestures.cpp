/*
 * Turns each frame's pointers into fingers, then drives the gesture components from them. Update
 * first rebuilds the finger list, since every later step reads it. Finger-down reports come next,
 * then drag movement, so a selection made by a report already counts for that frame's drags.
 * Deselecting on release comes last, which lets a drag still use the finger's final movement.
 */
#include "engine/input/gestures.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/pointer_input.h"
#include "engine/input/touch_detector.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

bool StartsOverGui(Vec2 screen, int layerMask) {
    if (!Engine::Current()->FindModule<CanvasSystem>()) return false;
    for (Graphic* g : CanvasSystem::Get().RaycastAll(screen)) {
        // The range test keeps the shift within the mask's 32 bits; layer 5 with mask 32 gives (32
        // >> 5) & 1 = 1, a match.
        int layer = g->gameObject()->layer();
        if (layer >= 0 && layer < 32 && (layerMask >> layer) & 1) return true;
    }
    return false;
}

}  // namespace

const Finger* Gestures::FindFinger(int index) const {
    for (const Finger& f : fingers_)
        if (f.index == index) return &f;
    return nullptr;
}

Vec2 Gestures::ScreenDelta() const {
    Vec2 sum;
    int n = 0;
    for (const Finger& f : fingers_)
        if (f.set || f.up) {
            sum += f.screenDelta();
            ++n;
        }
    return n ? sum / static_cast<float>(n) : Vec2{};
}

void Gestures::UpdateFingers(const std::vector<Pointer>& pointers) {
    const TouchSettings settings = TouchDetector::Settings();
    const float dt = static_cast<float>(Engine::Current()->time().deltaTime);
    // Built apart from fingers_, because FindFinger still looks up last frame's fingers there and
    // `old` points into it. Fingers without a pointer this frame drop out at the final move.
    std::vector<Finger> next;
    for (const Pointer& p : pointers) {
        // A pointer that lands starts a new finger, even one with the id of the finger lifted
        // just before: it does not move from where that one was lifted.
        const Finger* old = p.down ? nullptr : FindFinger(p.id);
        Finger f = old ? *old : Finger{};
        f.index = p.id;
        f.down = p.down;
        f.up = p.up;
        f.set = p.held;
        // Without an old finger both positions are equal, so the first frame's movement is zero.
        f.lastScreenPosition = old ? old->screenPosition : p.position;
        f.screenPosition = p.position;
        if (p.down) {
            f.age = 0;
            f.startScreenPosition = p.position;
            f.startedOverGui = StartsOverGui(p.position, settings.uiLayerMask);
            f.snapshots.clear();
            f.swipe = false;
        } else {
            f.age += dt;
        }
        // Record the path: a snapshot per recordThreshold pixels, kept for recordLimit seconds.
        if (f.snapshots.empty() ||
            Vec2::Distance(f.snapshots.back().screenPosition, f.screenPosition) >= settings.recordThreshold)
            f.snapshots.push_back({f.age, f.screenPosition});
        // With a limit of 1 and an age of 2.5, snapshots older than age 1.5 go.
        if (settings.recordLimit > 0)
            std::erase_if(f.snapshots, [&](const FingerSnapshot& s) { return s.age < f.age - settings.recordLimit; });
        if (f.up) f.swipe = f.SwipeDelta(settings.tapThreshold).Length() >= settings.swipeThreshold;
        next.push_back(std::move(f));
    }
    fingers_ = std::move(next);
}

void Gestures::Update(const std::vector<Pointer>& pointers) {
    UpdateFingers(pointers);
    for (const Finger& f : fingers_) {
        if (!f.down) continue;
        // Iterates over a copy, as a report may change the list; Contains skips detectors that
        // left it meanwhile.
        auto detectors = fingerDown_.items();
        for (FingerDownDetector* d : detectors)
            if (fingerDown_.Contains(d)) d->Report(f);
    }
    auto drags = drags_.items();
    for (DragTranslate* d : drags)
        if (drags_.Contains(d)) d->Translate();
    auto selected = selected_;
    for (auto& ref : selected) {
        FingerSelectable* s = ref.Get();
        // A negative index means no finger holds it, so no release can deselect it.
        if (!s || !s->deselectOnUp || s->selectingFinger() < 0) continue;
        const Finger* f = FindFinger(s->selectingFinger());
        // A finger missing from the list counts as lifted.
        if (!f || f->up) s->Deselect();
    }
    std::erase_if(selected_, [](const Ref<FingerSelectable>& r) { return !r; });
}

}  // namespace engine
