// One Tweens-phase pass over 1,000 running position tweens, each on its own object.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_manager.h"
#include "figures.h"

namespace {

// Times TweenManager::Update alone: the engine, the scene and the tweens are built before the
// timed loop, so their cost stays out of the figure.
void BM_Tween1000Update(benchmark::State& state) {
    engine::Engine engine;
    // The loader builds nothing and reports success, so "Bench" loads as an empty scene without a
    // scene file.
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Bench"});
    engine.scenes().LoadScene("Bench");
    // The durations cycle through seven values, 1.0 to 1.6 seconds (i = 6 gives 1.6, i = 7 gives
    // 1.0 again), so the tweens do not all turn round in the same pass.
    for (int i = 0; i < 1000; ++i) {
        auto* object = engine::GameObject::Create("Tweened");
        // Endless, so every pass has 1,000 tweens to step.
        engine::DOMove(object->transform(), {static_cast<float>(i), 5, 0}, 1 + i % 7 * 0.1f)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    auto& tweens = engine.Module<engine::TweenManager>();
    for (auto _ : state) tweens.Update(1.0 / 60.0);
    // Read after the timed passes, so the report shows how many tweens were still active at the
    // end.
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(BM_Tween1000Update)->Unit(benchmark::kMicrosecond);

BENCH_FIGURE("tween_1000_update_us", [](const bench::Results& r) { return bench::Micros(r, "BM_Tween1000Update"); });

}  // namespace
