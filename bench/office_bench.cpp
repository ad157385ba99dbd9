// The office scene, headless and without drawing:
//   office_frame_us: one frame during the tooth-stone operation with the scaler held on a spot by
//     a scripted finger (the spot's progress is put back every frame so the work never ends);
//   office_load_ms: loading the office scene with its patient, art already in the cache as it is
//     after the game's first visit.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "engine/services/preference_store.h"
#include "engine/services/screen.h"
#include "figures.h"
#include "office/dentist_game_manager.h"
#include "operations/tooth_stone_mechanic.h"
#include "shell/player_data.h"

namespace {

namespace fs = std::filesystem;
constexpr const char* kOffice = "Scene_DoctorOffice_01_S";

// A headless engine with a save folder of its own and a patient waiting in the saved queue.
struct OfficeWorld {
    fs::path saveDir = fs::temp_directory_path() / "dentist_office_bench";
    engine::PreferenceStore store;
    engine::Engine engine;
    std::shared_ptr<engine::ScriptedPointer> finger = std::make_shared<engine::ScriptedPointer>();

    OfficeWorld() {
        fs::remove_all(saveDir);
        store.Open(saveDir);
        engine::PreferenceStore::SetCurrent(&store);
        engine.Module<engine::Screen>().SetSize(1920, 1080);
        engine.Module<engine::PointerInput>().SetDevice(finger);
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
        queue.SetValue({{"lion", "bear"}});
        queue.Save();  // the scene load replaces the object that holds the records
    }
    ~OfficeWorld() {
        engine::PreferenceStore::SetCurrent(nullptr);
        fs::remove_all(saveDir);
    }
    engine::Scene* Load() { return engine.scenes().LoadUnlistedScene(kOffice); }
    void Seconds(double s) { engine.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

engine::Vec2 ScreenOf(engine::Vec3 world) {
    engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void BM_OfficeFrame(benchmark::State& state) {
    OfficeWorld world;
    world.Load();
    world.Seconds(3);  // the patient's entrance and the mouth opening
    auto* stone = static_cast<operations::ToothStoneMechanic*>(
        office::DentistGameManager::Instance()->ToothOperations().front().Get());
    engine::Vec2 at = ScreenOf(stone->transform()->position());
    world.finger->Press(at);
    world.Seconds(0.5);
    // Walk the finger until the working point sits on the first spot.
    for (int i = 0; i < 60; ++i) {
        const engine::Vec3 aim = stone->targets.front()->currentObjectTransform->position();
        const engine::Vec2 error = ScreenOf(aim) - ScreenOf(stone->WorkingPoint());
        at = at + error * 0.5f;
        world.finger->MoveTo(at);
        world.engine.Step(1.0 / 60);
        stone->targets.front()->SetProgress(0);
    }
    for (auto _ : state) {
        world.engine.Step(1.0 / 60);
        stone->targets.front()->SetProgress(0);
    }
    state.counters["on_spot"] = stone->CurrentTarget() ? 1 : 0;
}
BENCHMARK(BM_OfficeFrame)->Unit(benchmark::kMicrosecond);

void BM_OfficeLoad(benchmark::State& state) {
    OfficeWorld world;
    world.Load();  // fills the art cache
    world.engine.Step(1.0 / 60);
    for (auto _ : state) {
        world.Load();
        state.PauseTiming();
        world.engine.Step(1.0 / 60);  // the replaced scene's objects go at the end of a frame
        state.ResumeTiming();
    }
    office::DentistGameManager* driver = office::DentistGameManager::Instance();
    state.counters["patient"] = driver && driver->currentCharacter ? 1 : 0;
}
BENCHMARK(BM_OfficeLoad)->Unit(benchmark::kMillisecond);

BENCH_FIGURE("office_frame_us", [](const bench::Results& r) { return bench::Micros(r, "BM_OfficeFrame"); });
BENCH_FIGURE("office_load_ms", [](const bench::Results& r) { return bench::Millis(r, "BM_OfficeLoad"); });

}  // namespace
