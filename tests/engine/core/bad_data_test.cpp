// Scene and template data that once crashed or hung the loader: each is one error line naming the
// file and what is wrong, and loading goes on without the faulty part.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/services/log_capture.h"
#include "engine/services/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Puts `levels` copies of `open` and of `close` around `inner`, so two levels of "[" and "]"
// around "x" give "[[x]]".
std::string Nested(int levels, const std::string& open, const std::string& inner, const std::string& close) {
    std::string text;
    for (int i = 0; i < levels; ++i) text += open;
    text += inner;
    for (int i = 0; i < levels; ++i) text += close;
    return text;
}

struct BadData : testing_core::EngineFixture {
    engine::test::TempDir temp;
    engine::test::LogCapture log;

    BadData() {
        fs::create_directories(temp.Path() / "templates");
        fs::create_directories(temp.Path() / "scenes");
        engine::Resources::SetRoots(temp.Path(), DENTIST_ART_DIR);
        // The base fixture's loader is a stub that reads nothing. The real one is needed here, so
        // that the files written below the temporary folder are parsed.
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
    }
    ~BadData() override {
        // Roots and cache are reached through static calls and outlive the fixture. Both are put
        // back, or a later test in the same process could look for its data in the temporary
        // folder.
        engine::Resources::ClearCache();
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
    }
    void Write(const std::string& relative, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before anything loads it.
        std::ofstream(temp.Path() / relative) << text;
    }
};

// Each case goes through two paths, Validate and the game's own load, because both have to report
// the fault and return. A crash or an endless recursion would take down the whole test run.
TEST_F(BadData, EachFaultIsOneNamedErrorAndNoCrash) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files;  // below the data folder
        const char* expected;
    };
    // The nesting stays below the JSON limit on purpose: two brackets for each of the 200 levels
    // plus three around and inside them make 403, under 512. So it is the limit of 128 object
    // levels that is hit.
    const std::string deepChildren = "{\"objects\": [" +
                                     Nested(200, "{\"name\": \"N\", \"children\": [", "{\"name\": \"Leaf\"}", "]}") +
                                     "]}";
    const Case cases[] = {
        {"template instancing itself",
         {{"templates/Loop.json", R"({"object": {"name": "L", "children": [{"template": "Loop"}]}})"},
          {"scenes/S.json", R"({"objects": [{"template": "Loop"}]})"}},
         "template Loop instances itself (Loop -> Loop)"},
        {"two templates instancing each other",
         {{"templates/A.json", R"({"object": {"name": "A", "children": [{"template": "B"}]}})"},
          {"templates/B.json", R"({"object": {"name": "B", "children": [{"template": "A"}]}})"},
          {"scenes/S.json", R"({"objects": [{"template": "A"}]})"}},
         "template A instances itself (A -> B -> A)"},
        {"children nested 200 deep", {{"scenes/S.json", deepChildren}}, "objects nested deeper than 128 levels"},
        {"JSON nested a million deep",
         {{"scenes/S.json", "{\"objects\": " + Nested(1000000, "[", "", "]") + "}"}},
         "nested deeper than 512 levels"},
        {"id path into a plain object",
         {{"scenes/S.json", R"({"objects": [{"id": 1, "name": "Plain"},
            {"id": 2, "name": "R", "components": [{"id": 3, "type": "Recorder", "fields": {"other": [1, 5]}}]}]})"}},
         "reference [1,5]: 1 is not a template instance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Templates read for an earlier case must not be answered from memory in place of the
        // files written next.
        engine::Resources::ClearCache();
        for (const auto& [file, text] : c.files) Write(file, text);
        const fs::path scene = temp.Path() / "scenes" / "S.json";

        EXPECT_GE(engine::SceneLoader::Validate(scene, false), 1u);
        std::vector<std::string> errors = log.Lines(engine::LogLevel::Error);
        // Stops here if nothing was logged, as errors[0] is read next. Only the first error is
        // compared; others may follow it.
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors[0], HasSubstr(c.expected));
        EXPECT_THAT(errors[0], HasSubstr(".json"));

        // The game's own load of the scene says the same and goes on.
        log.Clear();
        // Additive loading leaves the fixture's own scene in place. The result may be null for a
        // scene that could not be loaded, hence the check before unloading.
        engine::Scene* loaded = engine.scenes().LoadUnlistedScene("S", engine::LoadSceneMode::Additive);
        Frame();
        EXPECT_FALSE(log.Lines(engine::LogLevel::Error).empty());
        if (loaded) engine.scenes().UnloadScene(loaded);
        Frame();
        // Removing the files keeps a template of this case from being found by the next.
        for (const auto& [file, text] : c.files) fs::remove(temp.Path() / file);
    }
}

}  // namespace
