/*
 * Lays out the root canvases and walks their object trees, either to draw them or to find what
 * lies under a point. Both paths run the layout first and then share Walk, which passes each
 * enabled graphic to a callback, so hit order is exactly drawing order reversed.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace engine {

CanvasSystem::CanvasSystem(Engine& engine) {
    RenderSystem::Get().AddOverlayPass(0, [this](DrawContext& context) { Draw(context); });
    screenChanged_ = engine.Module<Screen>().changed.Connect([this] { UpdateLayout(); });
}

CanvasSystem& CanvasSystem::Get() { return Engine::Current()->Module<CanvasSystem>(); }

std::vector<Canvas*> CanvasSystem::SortedCanvases() const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_.items())
        if (c->isRootCanvas()) out.push_back(c);
    // Canvases with equal sortingOrder keep their list order, so drawing and hit-testing agree on
    // which is on top.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void CanvasSystem::UpdateLayout() {
    for (Canvas* c : SortedCanvases()) c->UpdateLayout();
}

namespace {

struct Visit {
    float alpha = 1;
    bool blocks = true;
};

// Rotation does not affect the result: a uniform scale of 2 turned by 90 degrees still gives
// sqrt(0 + 4) = 2.
float PixelsPerUnit(const Mat4& m) {
    return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
}

// Calls fn(graphic, state, blocksRaycasts) for the active graphics of a subtree in drawing order.
template <typename Fn>
void Walk(GameObject* o, Visit visit, int outputHeight, Fn& fn) {
    // An inactive object ends the walk for its whole subtree.
    if (!o->activeInHierarchy()) return;
    for (auto* g : o->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        // visit is a copy, so changes reach the children but not the siblings. Nested alphas of
        // 0.5 and 0.5 give 0.25.
        visit.alpha *= g->alpha;
        visit.blocks = visit.blocks && g->blocksRaycasts;
    }
    auto graphics = o->GetComponents<Graphic>();
    if (!graphics.empty()) {
        UiDrawState state;
        state.toScreen = o->transform()->localToWorldMatrix();
        state.alpha = visit.alpha;
        state.outputHeight = outputHeight;
        state.pixelsPerUnit = PixelsPerUnit(state.toScreen);
        for (Graphic* g : graphics)
            if (g->enabled()) fn(g, state, visit.blocks);
    }
    // Children are visited even when the graphics here are disabled.
    for (std::size_t i = 0; i < o->children().size(); ++i) Walk(o->children()[i].get(), visit, outputHeight, fn);
}

}  // namespace

void CanvasSystem::Draw(DrawContext& context) {
    UpdateLayout();
    auto draw = [&](Graphic* g, const UiDrawState& state, bool) {
        if (state.alpha > 0) g->DrawGraphic(context, state);
    };
    for (Canvas* c : SortedCanvases()) Walk(c->gameObject(), Visit{}, context.height(), draw);
}

std::vector<Graphic*> CanvasSystem::RaycastAll(Vec2 screenPoint) {
    UpdateLayout();
    std::vector<Graphic*> hits;
    // Alpha is not tested, so a fully faded graphic still takes hits unless a group stops it
    // blocking.
    auto test = [&](Graphic* g, const UiDrawState& state, bool blocks) {
        if (!g->raycastTarget || !blocks) return;
        Vec3 local = state.toScreen.Inverse().MultiplyPoint({screenPoint.x, screenPoint.y, 0});
        if (g->HitsLocalPoint(local.xy())) hits.push_back(g);
    };
    for (Canvas* c : SortedCanvases()) Walk(c->gameObject(), Visit{}, 0, test);
    // Walk reports parents before children; Raycast relies on the reversal when it takes the
    // front.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

Graphic* CanvasSystem::Raycast(Vec2 screenPoint) {
    auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
