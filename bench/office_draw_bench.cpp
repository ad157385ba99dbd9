// office_draw_ratio: the office at rest at 1920x1080 (the patient seated, the first tool shown,
// its idle animations running) drawn by the engine with the renderer a window would use (SDL's
// accelerated one when there is a display and a GPU driver, else its software renderer, which is
// also the window's fallback), over plain SDL drawing the same world's sprites the simplest way:
// each sprite's full picture uploaded once and drawn as a textured quad, every frame whole. Each
// engine frame follows a simulated frame (untimed), so it draws what the idle animations moved;
// the two sides run in turns. The world's sprites only: the interface over them (the home button,
// the progress bar, the hint hand) is in the engine's side alone. The label names the renderer.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/load_workers.h"
#include "engine/core/transform.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/sdl/sdl_window_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/frame_painter.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_quad.h"
#include "engine/render/sprite_renderer.h"
#include "figures.h"
#include "office_world.h"

namespace {

constexpr int kSettleFrames = 300;  // the patient seated and the first tool shown

// The office drawn into a window's renderer, or an off-screen software one without a display.
struct OfficeView {
    bench::OfficeWorld world;
    std::string error;
    std::unique_ptr<engine::DisplayBackend> backend;
    std::string renderer;

    OfficeView() {
        auto window = std::make_unique<engine::SdlWindowBackend>("office_draw_bench", bench::kWidth, bench::kHeight,
                                                                 false, error);
        if (window->renderer()) {
            renderer = window->rendererName();
            backend = std::move(window);
        } else {
            window.reset();
            backend = std::make_unique<engine::HeadlessBackend>(bench::kWidth, bench::kHeight, error);
            renderer = "software (no display)";
        }
        auto& rs = world.engine.Module<engine::RenderSystem>();
        rs.SetTarget(backend->renderer(), backend->outputFormat());
        rs.SetDrawEnabled(false);
        world.Load();
        for (int i = 0; i < kSettleFrames; ++i) world.Step();
        engine::LoadWorkers::WaitIdle();
        rs.DrawFrame();  // uploads the textures and makes the blit copies
        rs.DrawFrame();
    }
    ~OfficeView() { world.engine.Module<engine::RenderSystem>().SetTarget(nullptr); }
    engine::RenderSystem& rs() { return world.engine.Module<engine::RenderSystem>(); }
};

// The world's sprites as plain SDL quads: one SDL texture per picture, four vertices per sprite.
class PlainQuads {
public:
    PlainQuads(engine::RenderSystem& rs, SDL_Renderer* renderer) : renderer_(renderer) {
        const engine::Camera* camera = rs.cameras().items().empty() ? nullptr : rs.cameras().items().front();
        if (!camera) return;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        for (engine::Renderer* r : rs.SortedRenderers()) {
            auto* sprite = dynamic_cast<engine::SpriteRenderer*>(r);
            if (!sprite || !sprite->sprite || sprite->color.a <= 0) continue;
            const auto& picture = sprite->sprite->texture();
            const engine::ScreenQuad quad = engine::ProjectWorldRect(sprite->transform()->localToWorldMatrix(),
                                                                     sprite->sprite->localBounds(), *camera, h);
            const SDL_Color color = engine::ToSdlColor(sprite->color);
            const float u0 = sprite->flipX ? 1.0f : 0.0f, v0 = sprite->flipY ? 0.0f : 1.0f;
            const float uv[4][2] = {{u0, v0}, {1 - u0, v0}, {1 - u0, 1 - v0}, {u0, 1 - v0}};
            Quad q{Upload(*picture), {}};
            for (int i = 0; i < 4; ++i) q.vertices[i] = {quad.corners[i], color, {uv[i][0], uv[i][1]}};
            quads_.push_back(q);
        }
    }
    ~PlainQuads() {
        for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    }
    void Draw() const {
        static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Quad& q : quads_) SDL_RenderGeometry(renderer_, q.texture, q.vertices, 4, kIndices, 6);
        SDL_RenderFlush(renderer_);
    }
    std::size_t size() const { return quads_.size(); }

private:
    struct Quad {
        SDL_Texture* texture;
        SDL_Vertex vertices[4];
    };
    SDL_Texture* Upload(const engine::Texture& picture) {
        SDL_Texture*& t = textures_[picture.id()];
        if (t) return t;
        const engine::ImagePixels& pixels = picture.pixels();
        t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        SDL_UpdateTexture(t, nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    }
    SDL_Renderer* renderer_;
    std::map<std::uint64_t, SDL_Texture*> textures_;
    std::vector<Quad> quads_;
};

void BM_OfficeDraw_EngineVsPlainSdl(benchmark::State& state) {
    OfficeView view;
    SDL_Renderer* renderer = view.backend->renderer();
    // A software renderer's engine frames stay on its surface between frames, so the plain quads
    // go to a surface of their own; an accelerated one's are copied from a texture each frame.
    std::string error;
    std::unique_ptr<engine::HeadlessBackend> own;
    if (view.rs().painter() && view.rs().painter()->paintsOnOutput())
        own = std::make_unique<engine::HeadlessBackend>(bench::kWidth, bench::kHeight, error);
    PlainQuads plain(view.rs(), own ? own->renderer() : renderer);
    bench::RunInterleaved(
        state,
        [&] {
            view.world.Step();
            return bench::Seconds([&] {
                view.rs().DrawFrame();
                SDL_RenderFlush(renderer);
            });
        },
        [&] { return bench::Seconds([&] { plain.Draw(); }); });
    state.SetLabel(view.renderer);
    state.counters["calls"] = static_cast<double>(view.rs().drawList().size());
    state.counters["quads"] = static_cast<double>(plain.size());
}
BENCHMARK(BM_OfficeDraw_EngineVsPlainSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_FIGURE("office_draw_ratio",
             [](const bench::Results& r) { return bench::InterleavedRatio(r, "BM_OfficeDraw_EngineVsPlainSdl"); });
