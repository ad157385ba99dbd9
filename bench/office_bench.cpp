// The office scene, headless and without drawing:
//   office_frame_us: the most expensive operation kind of the office: for each kind with a level
//     asset of its own, the mean frame while the built-in player plays that operation, from its
//     start until the driver moves on (the office is loaded again, untimed, for the next round);
//   office_load_ms: a repeat visit with its art decoded: loading the office scene with its patient
//     while every picture it uses is already in the cache, as after the game's first visit (the
//     first visit's decoding is not in this figure);
//   office_first_visit_ms: the first visit: loading the office with its patient while none of its
//     pictures and sounds is decoded (the office before it unloaded, so they were released), its
//     first frame, and waiting for the workers to decode them: from then on every frame can be
//     drawn and every sound played.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "autoplay/autoplay_settings.h"
#include "autoplay/hand.h"
#include "autoplay/operation_strategy.h"

#include "engine/core/resources.h"
#include "engine/core/load_workers.h"
#include "figures.h"
#include "office_world.h"
#include "office/dentist_game_manager.h"

namespace {

namespace fs = std::filesystem;
using bench::kFrame;
using bench::OfficeWorld;
constexpr int kLastKind = static_cast<int>(office::EToothOperation::SyringeMechanic);

// The kinds the office has a level of its own for: the level assets named after a kind.
std::vector<office::EToothOperation> OfficeKinds() {
    std::set<std::string> assets;
    for (const auto& entry : fs::directory_iterator(engine::Resources::dataRoot() / "config" / "Levels"))
        if (entry.path().extension() == ".json") assets.insert(entry.path().stem().string());
    std::vector<office::EToothOperation> kinds;
    for (int value = 0; value <= kLastKind; ++value) {
        const auto kind = static_cast<office::EToothOperation>(value);
        if (assets.count(office::ToString(kind))) kinds.push_back(kind);
    }
    return kinds;
}

// The built-in player's hand and the strategy of the kind, on the office's first operation.
struct OperationPlay {
    explicit OperationPlay(OfficeWorld& office) : world(office) {}

    OfficeWorld& world;
    const autoplay::AutoplaySettings& settings = autoplay::AutoplaySettings::Get();
    autoplay::Hand hand{world.finger, {settings.maxFingerSpeed, settings.minFingerSpeed, settings.approachRate,
                                       settings.arrivalPixels, settings.tapSeconds}};
    engine::Ref<office::ToothOperation> operation;
    std::unique_ptr<autoplay::OperationStrategy> strategy;
    double seconds = 0;  // of game time in this operation

    // Loads the office afresh and waits for its first operation to start. Empty, or why not.
    std::string Begin() {
        if (hand.isDown()) hand.Release();
        world.Load();
        operation = nullptr;
        for (int frame = 0; frame < 600 && !operation; ++frame) {
            world.Step();
            const office::DentistGameManager* driver = office::DentistGameManager::Instance();
            if (!driver || driver->ToothOperations().empty()) continue;
            office::ToothOperation* first = driver->ToothOperations().front().Get();
            if (first->Tool()->activeInHierarchy() && first->IsMechanicActive()) operation = first;
        }
        if (!operation) return "the office's first operation did not start";
        strategy = autoplay::MakeStrategy(operation->OperationType());
        seconds = 0;
        return strategy ? "" : "no built-in strategy for " + office::ToString(operation->OperationType());
    }
    // Whether the driver still plays the operation.
    bool Playing() const {
        const office::DentistGameManager* driver = office::DentistGameManager::Instance();
        return operation && driver && !driver->ToothOperations().empty() &&
               driver->ToothOperations().front().Get() == operation.Get();
    }
    // One frame: the player's move, then the engine's frame.
    void Frame() {
        autoplay::PlayContext context{hand, settings, kFrame, {}};
        strategy->Play(*operation, context);
        hand.Update(kFrame, 1080);
        world.Step();
        seconds += kFrame;
    }
};

// Frames while the built-in player plays the kind's operation, from its start until the driver
// moves on; then the office is loaded again, untimed.
void OfficeFrame(benchmark::State& state, office::EToothOperation kind) {
    OfficeWorld world;
    world.run.level = office::ToString(kind);
    OperationPlay play(world);
    std::string failure = play.Begin();
    int rounds = 0;
    if (failure.empty()) {
        for (auto _ : state) {
            if (!play.Playing()) {
                state.PauseTiming();
                failure = play.Begin();
                ++rounds;
                state.ResumeTiming();
            } else if (play.seconds > play.settings.levelTimeLimitSeconds) {
                failure = "not done within the time limit; the player was " + play.strategy->Doing();
            }
            if (!failure.empty()) {
                state.SkipWithError(failure.c_str());
                break;
            }
            play.Frame();
        }
    } else {
        state.SkipWithError(failure.c_str());
    }
    state.counters["rounds"] = rounds;
}

BENCH_LATE_REGISTRATION([] {
    for (office::EToothOperation kind : OfficeKinds())
        benchmark::RegisterBenchmark(("BM_OfficeFrame/" + office::ToString(kind)).c_str(), OfficeFrame, kind)
            ->Unit(benchmark::kMicrosecond);
});

void BM_OfficeLoad(benchmark::State& state) {
    OfficeWorld world;
    world.Load();  // fills the art cache
    world.Step();
    for (auto _ : state) {
        world.Load();
        state.PauseTiming();
        world.Step();  // the replaced scene's objects go at the end of a frame
        state.ResumeTiming();
    }
    office::DentistGameManager* driver = office::DentistGameManager::Instance();
    state.counters["patient"] = driver && driver->currentCharacter ? 1 : 0;
}
BENCHMARK(BM_OfficeLoad)->Unit(benchmark::kMillisecond);

void BM_OfficeFirstVisit(benchmark::State& state) {
    OfficeWorld world;
    engine::LoadWorkers::SetFramesWait(false);  // as in a window: the load does not wait for pictures
    for (auto _ : state) {
        state.PauseTiming();
        if (engine::Scene* office = world.engine.scenes().GetSceneByName(bench::kOffice)) {
            world.engine.scenes().UnloadScene(office);
            world.Step();
        }
        state.ResumeTiming();
        world.Load();
        world.Step();
        engine::LoadWorkers::WaitIdle();
    }
    engine::LoadWorkers::SetFramesWait(true);
}
BENCHMARK(BM_OfficeFirstVisit)->Unit(benchmark::kMillisecond);

// The most expensive kind; a kind that could not be played leaves the figure without a value.
BENCH_FIGURE("office_frame_us", [](const bench::Results& r) {
    double slowest = 0;
    for (office::EToothOperation kind : OfficeKinds())
        slowest = std::max(slowest, bench::Micros(r, "BM_OfficeFrame/" + office::ToString(kind)));
    return slowest;
});
BENCH_FIGURE("office_load_ms", [](const bench::Results& r) { return bench::Millis(r, "BM_OfficeLoad"); });
BENCH_FIGURE("office_first_visit_ms", [](const bench::Results& r) { return bench::Millis(r, "BM_OfficeFirstVisit"); });

}  // namespace
