// Core figures: a frame of ticking behaviours against a plain virtual loop (the two in turns),
// routine resumes, and how loading a scene grows with its size (scene_load_scaling: loading and
// unloading a scene of 100,000 objects over one of 10,000, in turns; at most 15 for ten times the
// objects).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "figures.h"
#include "plain_calls.h"

namespace {

// GetType answers with Behaviour's own type record, so Counter declares none of its own. The total
// is static: all 1000 instances add to one number, which the benchmark can read without keeping
// pointers to them.
struct Counter : engine::Behaviour {
    const engine::TypeInfo& GetType() const override { return Behaviour::StaticType(); }
    static inline long long total = 0;
    void Tick() override { ++total; }
};


// Each side runs kFrameBatch times per turn, so that reading the clock weighs little on the
// microsecond-long plain loop.
constexpr int kFrameBatch = 16;

void BM_Frame1000Behaviours_VsPlainCalls(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Bench"});
    engine.scenes().LoadScene("Bench");
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("B")->AddComponent<Counter>();
    engine.Step(1.0 / 60);
    std::vector<std::unique_ptr<PlainTicker>> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(MakePlainTicker());
    bench::RunInterleaved(
        state,
        [&] {
            return bench::Seconds([&] {
                for (int i = 0; i < kFrameBatch; ++i) engine.Step(1.0 / 60);
            });
        },
        [&] {
            return bench::Seconds([&] {
                for (int i = 0; i < kFrameBatch; ++i) {
                    for (auto& o : objects) o->Tick();
                    benchmark::ClobberMemory();
                }
            });
        });
    benchmark::DoNotOptimize(Counter::total);
    benchmark::DoNotOptimize(PlainTicks());
}
BENCHMARK(BM_Frame1000Behaviours_VsPlainCalls);

// A scene file of `objects` root objects, each with a transform and a sprite renderer (no picture).
engine::Json SceneOf(int objects) {
    engine::Json roots = engine::Json::array();
    for (int i = 0; i < objects; ++i)
        roots.push_back({{"name", fmt::format("O{}", i)}, {"components", {{{"type", "SpriteRenderer"}}}}});
    return roots;
}

void BM_SceneLoad_100000VsTenThousand(benchmark::State& state) {
    const std::map<std::string, engine::Json, std::less<>> scenes = {{"Small", SceneOf(10000)}, {"Large", SceneOf(100000)}};
    engine::Engine engine;
    engine.scenes().SetLoader([&](engine::Scene& scene, std::string_view name) {
        engine::SceneLoader::Build(scenes.find(name)->second, "bench.json", &scene, nullptr);
        return true;
    });
    engine.scenes().SetBuildList({"Small", "Large"});
    auto loadAndUnload = [&](const char* name) {
        return bench::Seconds([&] {
            engine::Scene* scene = engine.scenes().LoadScene(name, engine::LoadSceneMode::Additive);
            engine.scenes().UnloadScene(scene);
        });
    };
    bench::RunInterleaved(state, [&] { return loadAndUnload("Large"); }, [&] { return loadAndUnload("Small"); });
}
BENCHMARK(BM_SceneLoad_100000VsTenThousand)->Unit(benchmark::kMillisecond);

std::uint64_t g_resumes = 0;

// The count follows the await, so starting a routine adds nothing and each resume adds exactly
// one.
engine::Routine WaitForever() {
    for (;;) {
        co_await engine::NextFrame();
        ++g_resumes;
    }
}

// One pass resumes all 10,000 waiting routines (each pass is a later frame, so every routine is
// due); the figure divides by 10,000. A run in which the routines were not all resumed is an error.
void BM_Resume10000Routines(benchmark::State& state) {
    engine::Engine engine;
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Bench"});
    engine.scenes().LoadScene("Bench");
    auto* owner = engine::GameObject::Create("Owner")->AddComponent<engine::Behaviour>();
    for (int i = 0; i < 10000; ++i) owner->StartRoutine(WaitForever());
    engine.Step(1.0 / 60);
    std::uint64_t frame = engine.time().frameCount;
    // Cleared after the untimed step, so that the check below counts only the loop's resumes: 50
    // passes must give exactly 500,000.
    g_resumes = 0;
    for (auto _ : state) engine.routines().ResumeFrame(++frame, 0);
    if (g_resumes != static_cast<std::uint64_t>(state.iterations()) * 10000)
        state.SkipWithError(fmt::format("{} resumes for {} passes of 10,000 routines", g_resumes, state.iterations()).c_str());
}
BENCHMARK(BM_Resume10000Routines);

}  // namespace

BENCH_FIGURE("frame_1000_behaviours_ratio",
             [](const bench::Results& r) { return bench::InterleavedRatio(r, "BM_Frame1000Behaviours_VsPlainCalls"); });
BENCH_FIGURE("scene_load_scaling",
             [](const bench::Results& r) { return bench::InterleavedRatio(r, "BM_SceneLoad_100000VsTenThousand"); });
BENCH_FIGURE("routine_resume_ns",
             [](const bench::Results& r) { return bench::Nanoseconds(r, "BM_Resume10000Routines") / 10000.0; });
