#pragma once
// Project settings from data/project.json: build list, sorting layers, tags, reference
// resolution, version and the application's outside addresses.
#include <string>
#include <vector>

#include "engine/core/reflection.h"

namespace engine {

struct ProjectSettings {
    std::vector<std::string> buildScenes;  // index 0 starts the game
    std::vector<std::string> sortingLayers;  // in drawing order
    std::vector<std::string> tags;
    Vec2 referenceResolution{1920, 1080};
    std::string version;
    std::string applicationId;
    std::string storeUrl;
    std::string supportMail;
    std::string supportSubject;
    std::string privacyPolicyUrl;  // the policy's outside address, for a published build; may be empty

    static void Reflect(TypeBuilder<ProjectSettings>& t) {
        t.Field("buildScenes", &ProjectSettings::buildScenes)
            .Field("sortingLayers", &ProjectSettings::sortingLayers)
            .Field("tags", &ProjectSettings::tags)
            .Field("referenceResolution", &ProjectSettings::referenceResolution)
            .Field("version", &ProjectSettings::version)
            .Field("applicationId", &ProjectSettings::applicationId)
            .Field("storeUrl", &ProjectSettings::storeUrl)
            .Field("supportMail", &ProjectSettings::supportMail)
            .Field("supportSubject", &ProjectSettings::supportSubject)
            .Field("privacyPolicyUrl", &ProjectSettings::privacyPolicyUrl);
    }

    // Loads <dataRoot>/project.json; false (with error lines) when missing or malformed.
    bool Load(const std::string& dataRoot);
    int SortingLayerIndex(const std::string& name) const;
    // Whether a canvas can scale to it: each side finite and at least 1. Load replaces any other
    // with the default, with an error line (the validator's problem line too).
    static bool UsableReferenceResolution(Vec2 resolution);

    static ProjectSettings& Current();
};

}  // namespace engine
