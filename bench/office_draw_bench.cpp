// office_draw_ratio: one office frame at 1920x1080 drawn by the engine with the renderer a window
// would use (SDL's accelerated one when there is a display and a GPU driver, else its software
// renderer, which is also the window's fallback), over the same frame's SDL calls made by bare SDL
// (the frame's draw list replayed) in the same run. The benchmark's label names the renderer.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/sdl/sdl_window_backend.h"
#include "engine/render/render_system.h"
#include "engine/core/load_workers.h"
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
        rs.SetTarget(backend->renderer());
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

void BM_OfficeDraw_Engine(benchmark::State& state) {
    OfficeView view;
    SDL_Renderer* renderer = view.backend->renderer();
    for (auto _ : state) {
        view.rs().DrawFrame();
        SDL_RenderFlush(renderer);
    }
    state.SetLabel(view.renderer);
    state.counters["calls"] = static_cast<double>(view.rs().drawList().size());
}
BENCHMARK(BM_OfficeDraw_Engine)->Unit(benchmark::kMillisecond);

void BM_OfficeDraw_BareSdl(benchmark::State& state) {
    OfficeView view;
    SDL_Renderer* renderer = view.backend->renderer();
    const engine::DrawList& calls = view.rs().drawList();
    for (auto _ : state) {
        calls.Replay(renderer);
        SDL_RenderFlush(renderer);
    }
    state.SetLabel(view.renderer);
    state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_OfficeDraw_BareSdl)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_FIGURE("office_draw_ratio",
             [](const bench::Results& r) { return bench::Ratio(r, "BM_OfficeDraw_Engine", "BM_OfficeDraw_BareSdl"); });
