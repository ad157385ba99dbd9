#include "app/data_validator.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"

namespace app {
namespace fs = std::filesystem;

namespace {
std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

std::size_t ValidateData(const fs::path& dataRoot) {
    engine::Engine engine;  // a scratch engine: nothing is activated, no hook runs
    std::size_t problems = 0;
    engine::ProjectSettings project;
    if (!project.Load(dataRoot.string())) ++problems;
    for (const std::string& scene : project.buildScenes)
        if (!fs::exists(dataRoot / "scenes" / (scene + ".json"))) {
            engine::Log::Error("project.json: build scene '{}' has no file in scenes/", scene);
            ++problems;
        }
    for (const fs::path& f : FilesUnder(dataRoot / "scenes", ".json")) problems += engine::SceneLoader::Validate(f, false);
    for (const fs::path& f : FilesUnder(dataRoot / "templates", ".json")) problems += engine::SceneLoader::Validate(f, true);
    // Every other JSON file must at least parse; typed assets are checked by their loaders when used.
    for (const fs::path& f : FilesUnder(dataRoot, ".json")) {
        auto rel = fs::relative(f, dataRoot).string();
        if (rel.rfind("scenes/", 0) == 0 || rel.rfind("templates/", 0) == 0) continue;
        std::string error;
        if (!engine::Resources::ReadJson(f, error)) {
            engine::Log::Error("{}", error);
            ++problems;
        }
    }
    return problems;
}

}  // namespace app
