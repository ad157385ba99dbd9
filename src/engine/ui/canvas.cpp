/*
 * Fits a UI canvas to the screen and lays out the tree below it. UpdateLayout turns the screen
 * size and reference resolution into a scale, writes that scale and the matching rectangle to a
 * root canvas's RectTransform, then syncs the subtree. A nested canvas skips the fitting and only
 * syncs. Without a RectTransform, layout does nothing and Listable logs an error.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Canvas)

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Field("sortingOrder", &Canvas::sortingOrder)
        .Field("scaleWithScreenSize", &Canvas::scaleWithScreenSize)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
        .Field("expand", &Canvas::expand);
}

// Null when there is no CanvasSystem to ask, so callers must check.
ComponentList<Canvas>* Canvas::ActiveList(bool make) {
    CanvasSystem* module = CurrentModule<CanvasSystem>(make);
    return module ? &module->canvases() : nullptr;
}

bool Canvas::Listable() const {
    if (rectTransform()) return true;
    Log::Error("Canvas on '{}' needs a RectTransform; it is not drawn", gameObject()->Path());
    return false;
}

RectTransform* Canvas::rectTransform() const {
    Transform* t = transform();
    return t->GetType().IsA(RectTransform::StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* o = gameObject()->parent(); o; o = o->parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

float Canvas::ScaleFactorFor(int w, int h) const {
    if (!scaleWithScreenSize) return 1.0f;
    // Both reference sides must be positive to count; one zero side selects the project's
    // resolution for both.
    Vec2 ref = referenceResolution.x > 0 && referenceResolution.y > 0 ? referenceResolution
                                                                     : ProjectSettings::Current().referenceResolution;
    if (ref.x <= 0 || ref.y <= 0) return 1.0f;
    // Logs make opposite ratios cancel: twice the reference width and half its height give 1 and
    // -1, so a match of 0.5 yields scale 1, where averaging 2 and 0.5 would yield 1.25.
    float logW = std::log2(static_cast<float>(w) / ref.x), logH = std::log2(static_cast<float>(h) / ref.y);
    if (expand) return std::exp2(std::min(logW, logH));
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

float Canvas::scaleFactor() const {
    const Screen& s = Screen::Get();
    return ScaleFactorFor(s.width(), s.height());
}

namespace {
// Parents sync before their children; objects without a RectTransform are passed through, so
// elements below them still sync.
void SyncTree(GameObject* o) {
    Transform* t = o->transform();
    if (t->GetType().IsA(RectTransform::StaticType())) static_cast<RectTransform*>(t)->SyncLayout();
    for (auto& k : o->children()) SyncTree(k.get());
}
}  // namespace

void Canvas::UpdateLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (isRootCanvas()) {
        const Screen& s = Screen::Get();
        float scale = ScaleFactorFor(s.width(), s.height());
        rt->SetAnchorMin({0.5f, 0.5f});
        rt->SetAnchorMax({0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        // Dividing by the scale offsets localScale: 1920 pixels at scale 1.5 become 1280 units.
        rt->SetSizeDelta({s.width() / scale, s.height() / scale});
        rt->SetAnchoredPosition({s.width() * 0.5f, s.height() * 0.5f});
        if (!(rt->localScale() == Vec3(scale, scale, 1))) rt->SetLocalScale({scale, scale, 1});
    }
    SyncTree(gameObject());
}

}  // namespace engine
