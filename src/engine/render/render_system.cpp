/*
 * Gathers each frame's draw calls into a DrawList and passes it to the painter unless the frame
 * may be skipped and equals the last painted one. The constructor hooks two callbacks into the
 * engine, one advancing renderers in the Tweens phase and one drawing in the Draw phase. The
 * target, texture cache and painter are set and cleared together in SetTarget, so a check of the
 * target covers all three.
 */
#include "engine/render/render_system.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_painter.h"
#include "engine/render/renderer.h"
#include "engine/services/screen.h"

namespace engine {

RenderSystem::RenderSystem(Engine& engine) : engine_(engine), list_(std::make_unique<DrawList>()) {
    drawSystem_ = engine.AddSystem(EnginePhase::Draw, [this] {
        if (drawEnabled_) DrawFrame(skipUnchanged_);
    });
    // Does not depend on drawing being enabled or on a target, so particles age in a headless run
    // too.
    advanceSystem_ = engine.AddSystem(EnginePhase::Tweens, [this] {
        float dt = static_cast<float>(engine_.time().deltaTime);
        auto list = renderers_.items();  // advancing may activate or destroy renderers
        for (Renderer* r : list) r->Advance(dt);
    });
}

RenderSystem::~RenderSystem() {
    // Both callbacks capture `this`, so they must not outlive the module.
    engine_.RemoveSystem(drawSystem_);
    engine_.RemoveSystem(advanceSystem_);
}

RenderSystem& RenderSystem::Get() { return Engine::Current()->Module<RenderSystem>(); }

void RenderSystem::SetTarget(SDL_Renderer* renderer, std::uint32_t outputFormat) {
    // Passing the current renderer again keeps its caches, and the format given with it is not
    // taken up.
    if (renderer == target_) return;
    painter_.reset();
    textures_.reset();
    effects_.Clear();
    lastDrawn_.reset();
    target_ = renderer;
    if (!renderer) return;
    textures_ = std::make_unique<TextureCache>(renderer);
    painter_ = std::make_unique<FramePainter>(renderer, outputFormat);
}

void RenderSystem::Invalidate() {
    // Both steps are needed: the reset stops the next frame from being skipped as equal, and the
    // painter's own Invalidate makes it repaint everything, where an unchanged list would
    // otherwise show no damage.
    lastDrawn_.reset();
    if (painter_) painter_->Invalidate();
}

void RenderSystem::AddOverlayPass(int order, Pass pass) {
    passes_.emplace_back(order, std::move(pass));
    // Stable, so passes of equal order run as they were added: orders 10, 5, 10 run as 5, the
    // first 10, the second 10.
    std::stable_sort(passes_.begin(), passes_.end(), [](auto& a, auto& b) { return a.first < b.first; });
}

std::vector<Renderer*> RenderSystem::SortedRenderers() const {
    struct Keyed {
        int layer, order;
        float depth;
        Renderer* renderer;
    };
    // The keys are read once per renderer, so the sort's comparisons do not repeat the layer
    // lookup.
    std::vector<Keyed> keyed;
    keyed.reserve(renderers_.items().size());
    for (Renderer* r : renderers_.items()) keyed.push_back({r->sortingLayerIndex(), r->sortingOrder, r->depth(), r});
    // With equal layer and order, depth 5 draws before depth 3. Full ties keep the order of the
    // active list.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    std::vector<Renderer*> out;
    out.reserve(keyed.size());
    for (auto& k : keyed) out.push_back(k.renderer);
    return out;
}

bool RenderSystem::DrawFrame(bool skipUnchanged) {
    if (!target_) return false;
    textures_->Purge();
    effects_.Purge();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(target_, &w, &h);
    Screen::Get().SetSize(w, h, Screen::Get().dpi());
    DrawContext context(target_, *textures_, w, h, list_.get());

    std::vector<Camera*> cameras = cameras_.items();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // Only the camera of lowest depth sets the background; later cameras draw over what earlier
    // ones left.
    list_->Begin(ToSdlColor(cameras.empty() ? Color::Black() : cameras.front()->backgroundColor), w, h);
    if (!cameras.empty()) {
        std::vector<Renderer*> sorted = SortedRenderers();
        for (Camera* camera : cameras)
            for (Renderer* r : sorted) r->Draw(context, *camera);
    }
    // Passes run even without a camera, so the UI still appears, on black.
    for (auto& [order, pass] : passes_) pass(context);
    // An empty lastDrawn_ equals no fingerprint, so the first frame after SetTarget or Invalidate
    // is painted. A skipped frame has still paid for the gathering; only the painting is saved.
    if (skipUnchanged && lastDrawn_ == list_->fingerprint()) return false;
    painter_->Paint(*list_);
    lastDrawn_ = list_->fingerprint();
    ++framesDrawn_;
    return true;
}

}  // namespace engine
