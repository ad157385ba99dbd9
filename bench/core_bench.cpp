// Core figures: a frame of ticking behaviours against a plain virtual loop, and routine resumes.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/engine.h"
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


void BM_Frame1000Behaviours(benchmark::State& state) {
    engine::Engine engine;
    // The loader builds nothing and returns true, so the named scene loads empty and without
    // reading a file.
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Bench"});
    engine.scenes().LoadScene("Bench");
    for (int i = 0; i < 1000; ++i) engine::GameObject::Create("B")->AddComponent<Counter>();
    // One untimed frame, so that work done only in a behaviour's first frame stays out of the
    // loop.
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    benchmark::DoNotOptimize(Counter::total);
}
BENCHMARK(BM_Frame1000Behaviours);

void BM_Plain1000VirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainTicker>> objects;
    for (int i = 0; i < 1000; ++i) objects.push_back(MakePlainTicker());
    for (auto _ : state) {
        for (auto& o : objects) o->Tick();
        // Makes the compiler treat the counter's memory as observed, so the calls of each pass
        // cannot be merged or dropped.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(PlainTicks());
}
BENCHMARK(BM_Plain1000VirtualCalls);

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
             [](const bench::Results& r) { return bench::Ratio(r, "BM_Frame1000Behaviours", "BM_Plain1000VirtualCalls"); });
// A pass of 2,000,000 ns is reported as 200 ns per routine.
BENCH_FIGURE("routine_resume_ns",
             [](const bench::Results& r) { return bench::Nanoseconds(r, "BM_Resume10000Routines") / 10000.0; });
