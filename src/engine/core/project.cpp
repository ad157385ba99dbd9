/*
 * Reads the project settings into a fresh record through the reflected field list and replaces the
 * old ones only when the read gave no error. A failed load therefore leaves the settings in use
 * untouched. Fields absent from the data come out with their defaults, not their earlier values.
 */
#include "engine/core/project.h"

#include "engine/core/reflection_json.h"
#include "engine/core/resources.h"

#include <cmath>

namespace engine {
bool ProjectSettings::Load(const std::string& dataRoot) {
    std::string file = dataRoot + "/project.json";
    std::string error;
    auto j = Resources::ReadJson(file, error);
    if (!j) {
        Log::Error("{}", error);
        return false;
    }
    StandaloneReadContext ctx;
    ctx.location.file = file;
    ProjectSettings loaded;
    ReadFields(RecordType<ProjectSettings>(), &loaded, *j, ctx);
    if (ctx.ErrorCount() > 0) return false;
    if (!UsableReferenceResolution(loaded.referenceResolution)) {
        Log::Error("{}: referenceResolution {}x{} cannot scale the screen; using {}x{}", file, loaded.referenceResolution.x,
                   loaded.referenceResolution.y, ProjectSettings().referenceResolution.x,
                   ProjectSettings().referenceResolution.y);
        loaded.referenceResolution = ProjectSettings().referenceResolution;
    }
    *this = std::move(loaded);
    return true;
}

bool ProjectSettings::UsableReferenceResolution(Vec2 resolution) {
    // NaN already fails the comparisons; isfinite is there for infinity, which passes them.
    return resolution.x >= 1 && resolution.y >= 1 && std::isfinite(resolution.x) && std::isfinite(resolution.y);
}

// Gives the position in drawing order, the first one if a name is listed twice, or -1 for an
// unknown name.
int ProjectSettings::SortingLayerIndex(const std::string& name) const {
    for (std::size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    return -1;
}

ProjectSettings& ProjectSettings::Current() {
    static ProjectSettings settings;
    return settings;
}

}  // namespace engine
