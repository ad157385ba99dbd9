// Feeds bytes to the JSON scene loader: it must report problems, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    engine::Json j = engine::Json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    engine::Engine engine;
    engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
    engine.scenes().SetBuildList({"Fuzz"});
    engine::Scene* scene = engine.scenes().LoadScene("Fuzz");
    if (j.is_object() && j.contains("objects")) j = j["objects"];
    engine::SceneLoader::Build(j, "fuzz.json", scene, nullptr);
    engine.RunFrames(2);
    return 0;
}
