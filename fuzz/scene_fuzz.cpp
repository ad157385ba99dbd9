// Feeds bytes to the JSON scene loader: it must report problems, never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"

namespace {

// A data folder whose templates include ones that instance themselves or each other, beside the
// shipped templates (reached as "Shipped/...").
void UseFuzzData() {
    namespace fs = std::filesystem;
    // mkdtemp replaces the X characters in place, which is why the name is held in a writable
    // string first.
    std::string name = (fs::temp_directory_path() / "dentist-scene-fuzz-XXXXXX").string();
    if (!mkdtemp(name.data())) std::abort();
    const fs::path root = name;
    fs::create_directories(root / "templates");
    // Each stream is a temporary that closes at the end of its statement, so the file is complete
    // before a template can be loaded from it.
    std::ofstream(root / "templates" / "Loop.json") << R"({"object": {"name": "L", "children": [{"template": "Loop"}]}})";
    std::ofstream(root / "templates" / "A.json") << R"({"object": {"name": "A", "children": [{"template": "B"}]}})";
    std::ofstream(root / "templates" / "B.json") << R"({"object": {"id": 1, "name": "B", "children": [{"template": "A"}]}})";
    // Must come before SetRoots, which replaces the data root this link is meant to point at.
    fs::create_directory_symlink(engine::Resources::dataRoot() / "templates", root / "templates" / "Shipped");
    engine::Resources::SetRoots(root, engine::Resources::artRoot());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the log sink and the data folder are set up
    // on the first input alone.
    static bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        UseFuzzData();
        return true;
    }();
    (void)quiet;
    // The last argument turns parse exceptions off; malformed text comes back as a discarded value
    // and is skipped as uninteresting.
    engine::Json j = engine::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    engine::Engine engine;
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Fuzz"});
    engine::Scene* scene = engine.scenes().LoadScene("Fuzz");
    // Accepts a whole scene file or its bare content: {"objects": [...]} and [...] reach Build as
    // the same value.
    if (j.is_object() && j.contains("objects")) j = j["objects"];
    engine::SceneLoader::Build(j, "fuzz.json", scene, nullptr);
    // Running frames exercises the built objects as well as their loading.
    engine.RunFrames(2);
    return 0;
}
