/*
 * Gives tests a running engine with a loaded scene, and a component that writes down the order of
 * its hooks. EngineFixture collects logged errors, builds objects from JSON into that scene and
 * steps frames; Recorders placed there add to one shared journal as the engine calls them.
 */
#pragma once
// A headless engine with a log capture, and a behaviour that records its hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"

namespace testing_core {

struct EngineFixture : ::testing::Test {
    engine::Engine engine;
    std::vector<std::string> errors;
    engine::Log::Sink saved;
    engine::Scene* scene = nullptr;

    EngineFixture() {
        saved = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        // The loader reports success without building anything, so what a test needs in the scene
        // comes from Build. It must be set before LoadScene.
        engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
        engine.scenes().SetBuildList({"Test", "Other"});
        scene = engine.scenes().LoadScene("Test");
    }
    // The sink captures `this`, and `errors` is destroyed before `engine`. Restoring the old sink
    // first keeps later messages away from the dead list.
    ~EngineFixture() override { engine::Log::SetSink(std::move(saved)); }
    void Frame(int n = 1) { engine.RunFrames(n, 1.0 / 60.0); }
    std::vector<engine::GameObject*> Build(const std::string& json) {
        return engine::SceneLoader::Build(engine::Json::parse(json), "test.json", scene, nullptr);
    }
};

// Appends "<name>:<hook>" to a shared journal.
class Recorder : public engine::Behaviour {
    DENTIST_COMPONENT(Recorder, engine::Behaviour)
public:
    // Shared by all Recorders, so calls on different objects appear in one order. While null,
    // nothing is recorded.
    static std::vector<std::string>* journal;
    std::string label = "r";
    engine::Ref<engine::GameObject> other;
    engine::Ref<Recorder> peer;
    int ticks = 0;
    static void Reflect(engine::TypeBuilder<Recorder>& t) {
        t.Field("label", &Recorder::label).Field("other", &Recorder::other).Field("peer", &Recorder::peer)
            .Method("Mark", &Recorder::Mark);
    }
    void Mark(std::string what) { Log(what); }
    void Log(const std::string& hook) { if (journal) journal->push_back(label + ":" + hook); }
    void OnCreate() override { Log("create"); }
    void OnActivate() override { Log("activate"); }
    void OnStart() override { Log("start"); }
    void OnDeactivate() override { Log("deactivate"); }
    void OnDispose() override { Log("dispose"); }
    void Tick() override { ++ticks; }
};

}  // namespace testing_core
