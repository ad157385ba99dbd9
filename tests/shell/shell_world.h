/*
 * Gives shell tests a running engine whose scenes, templates, saved preferences and ping answers
 * are all under the test's control. A test fills sceneData and writes templates, loads a scene
 * through the engine, steps frames by hand, and then reads the captured log lines, the store or
 * the recorded pings. The fixture redirects the process-wide log sink and resource roots while it
 * lives and sets both again on the way out.
 */
#pragma once
// A headless world for the shell: scenes built from JSON held by the test, an in-memory store,
// a ping facility that answers or not, a templates folder of the test's own, and a log capture.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/services/ping.h"
#include "engine/services/preference_store.h"
#include "../engine/services/temp_dir.h"
#include "shell/game_settings.h"
#include "shell/ping_manager.h"

namespace shell_test {

// Requests that complete at their first poll when `answers`, else never. Records every send.
class FakePingFacility : public engine::IPingFacility {
public:
    // Copied into each request when it is sent, so changing it later affects only requests sent
    // afterwards.
    bool answers = false;
    // Makes Send fail before it records anything, so a throwing attempt does not appear in
    // sendTimes or addresses.
    bool throws = false;
    std::vector<double> sendTimes;
    std::vector<std::string> addresses;

    std::unique_ptr<engine::IPingRequest> Send(const std::string& address) override {
        if (throws) throw std::runtime_error("no network stack");
        sendTimes.push_back(engine::Time::Get().realtimeSinceStartup);
        addresses.push_back(address);
        return std::make_unique<Request>(answers);
    }

private:
    struct Request : engine::IPingRequest {
        explicit Request(bool a) : answers(a) {}
        bool answers, done = false;
        // Once done, a request stays done. One created with answers false remains unfinished
        // however often it is polled, and its Time stays at -1.
        void Poll() override { done = done || answers; }
        bool IsDone() const override { return done; }
        int Time() const override { return done ? 1 : -1; }
    };
};

// The engine is declared last and therefore destroyed first, before the store, the ping facility
// and the temporary directory it works with.
struct ShellWorld : ::testing::Test {
    static constexpr double kStep = 1.0 / 60.0;

    engine::test::TempDir dataDir;
    engine::PreferenceStore store;
    FakePingFacility ping;
    std::vector<std::string> errors, lines;
    engine::Log::Sink savedSink;
    // The transparent comparator lets the loader look up a string_view without building a string.
    std::map<std::string, std::string, std::less<>> sceneData;
    engine::Engine engine;

    ShellWorld() {
        // Must run before SetRoots below points the data root at the temporary directory, which
        // does not hold the game's settings.
        shell::GameSettings::Get();  // read once, from the game's data
        engine::Resources::ClearCache();
        engine::Resources::SetRoots(dataDir.Path(), DENTIST_ART_DIR);
        engine.services().Provide(store);
        engine.services().Provide<engine::IPingFacility>(ping);
        savedSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            lines.emplace_back(m);
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        // The map is read when a scene is loaded, not here, so derived fixtures and tests can add
        // scenes after this constructor. A name without an entry makes the load fail by returning
        // false.
        engine.scenes().SetLoader([this](engine::Scene& scene, std::string_view name) {
            auto it = sceneData.find(name);
            if (it == sceneData.end()) return false;
            engine::SceneLoader::Build(engine::Json::parse(it->second)["objects"], std::string(name) + ".json", &scene,
                                       nullptr);
            return true;
        });
        // Positions in this list are the build indexes: Start is 0 and Persistent is 1, and tests
        // rely on both numbers.
        engine.scenes().SetBuildList({"Start", "Persistent", "Scene_Reception_01_S", "Scene_DoctorOffice_01_S"});
    }
    ~ShellWorld() override {
        engine.scenes().UnloadAll();
        engine::Log::SetSink(std::move(savedSink));
        engine.services().Withdraw<engine::IPingFacility>(ping);
        engine.services().Withdraw(store);
        // Points the roots back at the game's data, because the temporary directory disappears
        // with this fixture. The cache is cleared as well, so no test template outlives it.
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
        engine::Resources::ClearCache();
    }

    void Frame(int n = 1) { engine.RunFrames(n, kStep); }
    void WriteTemplate(const std::string& path, const std::string& json) {
        std::filesystem::create_directories(dataDir.Path() / "templates");
        // The temporary stream closes at the end of the statement, so the file is complete on disk
        // when the method returns.
        std::ofstream(dataDir.Path() / "templates" / (path + ".json")) << json;
    }
    engine::Scene* Scene(const std::string& name) { return engine.scenes().GetSceneByName(name); }
    std::string ActiveScene() {
        engine::Scene* s = engine.scenes().GetActiveScene();
        return s ? s->name() : "";
    }
};

// The privacy screen as a test template: the screen on the root, its accept button below.
inline const char* kPrivacyTemplate = R"({"object": {"id": 1, "name": "Privacy", "transform": {"scale": [2, 2, 2]},
    "components": [{"id": 2, "type": "UiPrivacyPolicyScreen", "fields": {"acceptButton": 4}}],
    "children": [{"id": 3, "name": "Accept", "components": [{"id": 4, "type": "Button"}]}]}})";

}  // namespace shell_test
