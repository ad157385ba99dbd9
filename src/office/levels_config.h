#pragma once
// LevelsConfig: the characters and level lists, loaded from "LevelsConfig" on first use and kept
// for the rest of the run in the resource cache. GetLevelConfig turns a patient's identifier into
// the level to play.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "office/level_info.h"

namespace office {

struct LevelsConfig {
    // A character identifier (`key`) and the name of its asset below "Characters/" (`value`).
    struct ConfigPair {
        std::string key;
        std::string value;
        static void Reflect(engine::TypeBuilder<ConfigPair>& t) {
            t.Field("key", &ConfigPair::key).Field("value", &ConfigPair::value);
        }
    };

    std::vector<ConfigPair> characters;
    std::vector<std::string> tutorialLevels;
    std::vector<std::string> regularLevels;  // asset names below "Levels/"; levels alternate between the first two
    std::vector<std::string> randomLevels;
    int regularLevelsMaxAmount = 0;

    // The character of `characterId` and the operations of the next regular level, which alternates
    // between regularLevels[0] and [1] through the stored "TestLevelCounter". A `forcedLevel` names
    // the level asset to play instead and leaves the counter alone. `level` takes no part in the
    // choice. An unknown identifier or a missing asset logs an error and falls back to the first
    // character or the first regular level.
    static LevelInfo GetLevelConfig(const std::string& characterId, int level,
                                    const std::optional<std::string>& forcedLevel = std::nullopt);
    // The asset read from "LevelsConfig" on first use; null when it cannot be read.
    static std::shared_ptr<LevelsConfig> Loaded();
    // The patient template of `characterId`, with the same fallback as GetLevelConfig.
    std::shared_ptr<engine::Template> CharacterTemplate(const std::string& characterId) const;

    static void Reflect(engine::TypeBuilder<LevelsConfig>& t) {
        t.Field("characters", &LevelsConfig::characters)
            .Field("tutorialLevels", &LevelsConfig::tutorialLevels)
            .Field("regularLevels", &LevelsConfig::regularLevels)
            .Field("randomLevels", &LevelsConfig::randomLevels)
            .Field("regularLevelsMaxAmount", &LevelsConfig::regularLevelsMaxAmount);
    }

private:
    const ConfigPair* FindCharacter(const std::string& characterId) const;
    std::optional<std::string> RegularLevelName(int index) const;
    std::shared_ptr<engine::Template> LoadCharacter(const ConfigPair& entry) const;
    std::shared_ptr<const std::vector<EToothOperation>> LoadOperations(const std::string& levelName) const;
};

}  // namespace office
