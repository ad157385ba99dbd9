#pragma once
// RenderSystem: the engine module that draws a frame in the Draw phase: the world through each
// camera (renderers by sorting layer, sorting order, depth), then the overlay passes (canvases)
// by their order. It draws only into a target a backend has set, and only in frames asked for:
// a windowed run asks every frame, a headless run only for the frames it writes out. A frame is
// gathered into a DrawList first; with SetSkipUnchanged a frame that would draw exactly what the
// last drawn one did is not sent to SDL (the window keeps showing that one); any other is painted
// where it differs from the last one (FramePainter).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/component_list.h"
#include "engine/render/effects/effect_cache.h"

struct SDL_Renderer;

namespace engine {

class Camera;
class DrawContext;
class DrawList;
class FramePainter;
class Renderer;
class TextureCache;

class RenderSystem final : public EngineModule {
public:
    explicit RenderSystem(Engine& engine);
    ~RenderSystem() override;
    static RenderSystem& Get();

    // The renderer frames are drawn with (null: none; nothing is drawn) and its output's pixel
    // format (0, SDL's unknown: every frame is replayed whole; see FramePainter).
    void SetTarget(SDL_Renderer* renderer, std::uint32_t outputFormat = 0);
    SDL_Renderer* target() const { return target_; }
    // Whether the Draw phase of the coming frames draws.
    void SetDrawEnabled(bool enabled) { drawEnabled_ = enabled; }
    bool drawEnabled() const { return drawEnabled_; }
    // Whether the Draw phase leaves out frames equal to the last drawn one (a window; the picture
    // stays on screen). Invalidate makes the next one draw, and paint whole, anyway (the window
    // lost its picture).
    void SetSkipUnchanged(bool skip) { skipUnchanged_ = skip; }
    void Invalidate();
    // Draws the current state now (whatever SetDrawEnabled says); `skipUnchanged`: not when it
    // equals the last drawn frame. False without a target or when left out.
    bool DrawFrame(bool skipUnchanged = false);
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // The calls of the frame gathered last.
    const DrawList& drawList() const { return *list_; }
    // Null without a target.
    const FramePainter* painter() const { return painter_.get(); }

    // A pass drawn over the world, in rising `order` (the UI's canvases).
    using Pass = std::function<void(DrawContext&)>;
    void AddOverlayPass(int order, Pass pass);

    ComponentList<Renderer>& renderers() { return renderers_; }
    ComponentList<Camera>& cameras() { return cameras_; }
    EffectCache& effects() { return effects_; }
    // The world renderers in drawing order.
    std::vector<Renderer*> SortedRenderers() const;

private:
    Engine& engine_;
    SDL_Renderer* target_ = nullptr;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<FramePainter> painter_;
    EffectCache effects_;
    bool drawEnabled_ = true;
    bool skipUnchanged_ = false;
    std::unique_ptr<DrawList> list_;
    std::optional<std::uint64_t> lastDrawn_;
    std::uint64_t framesDrawn_ = 0;
    ComponentList<Renderer> renderers_;
    ComponentList<Camera> cameras_;
    std::vector<std::pair<int, Pass>> passes_;
    Engine::SystemId drawSystem_ = 0, advanceSystem_ = 0;
};

}  // namespace engine
