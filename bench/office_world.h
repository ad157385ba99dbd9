#pragma once
// The office scene for benchmarks: a headless engine with a save folder of its own and a patient
// waiting in the saved queue, at a 1920x1080 screen with the art that fits it.
#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/project.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/sprite.h"
#include "engine/services/preference_store.h"
#include "engine/services/screen.h"
#include "shell/player_data.h"
#include "shell/run_options.h"

namespace bench {

inline constexpr const char* kOffice = "Scene_DoctorOffice_01_S";
inline constexpr double kFrame = 1.0 / 60;
inline constexpr int kWidth = 1920, kHeight = 1080;

struct OfficeWorld {
    std::filesystem::path saveDir = std::filesystem::temp_directory_path() / "dentist_office_bench";
    engine::PreferenceStore store;
    shell::RunOptions run;  // outlives the engine
    engine::Engine engine;
    std::shared_ptr<engine::ScriptedPointer> finger = std::make_shared<engine::ScriptedPointer>();
    int savedArtScale = engine::Sprite::ArtScale();

    OfficeWorld() {
        std::filesystem::remove_all(saveDir);
        store.Open(saveDir);
        engine.services().Provide(store);
        engine.services().Provide(run);
        engine.Module<engine::Screen>().SetSize(kWidth, kHeight);
        engine::Sprite::SetArtScale(
            engine::Sprite::ArtScaleFor(kWidth, kHeight, engine::ProjectSettings::Current().referenceResolution));
        engine.Module<engine::PointerInput>().SetDevice(finger);
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        auto& queue = *shell::PlayerData::Instance()->indexesOfPlacesCharactersReception;
        queue.SetValue({{"lion", "bear"}});
        queue.Save();  // the scene load replaces the object that holds the records
    }
    ~OfficeWorld() {
        engine::Sprite::SetArtScale(savedArtScale);
        engine.services().Withdraw(store);
        std::filesystem::remove_all(saveDir);
    }
    engine::Scene* Load() { return engine.scenes().LoadUnlistedScene(kOffice); }
    void Step() { engine.Step(kFrame); }
};

}  // namespace bench
