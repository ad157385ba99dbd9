/*
 * Resolves a character identifier and an optional level name into a LevelInfo, preferring a logged
 * substitute to a failure. GetLevelConfig picks the character entry and the level name from the
 * loaded config, then loads the asset behind each. The first character and the first regular level
 * stand in for whatever cannot be found, and only when they fail too is the character null or the
 * operation list empty. The counter in the preference store carries the alternation from one call
 * to the next.
 */
#include "office/levels_config.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/services.h"
#include "engine/services/preference_store.h"
#include "office/character_config.h"
#include "office/level_operations_config.h"

namespace office {

namespace {

constexpr const char* kLevelCounterKey = "TestLevelCounter";

// The stored counter, flipped for the next call: 0 becomes 1, anything else becomes 0.
int TakeLevelCounter() {
    engine::PreferenceStore* store = engine::FindService<engine::PreferenceStore>();
    // Without a store there is nothing to alternate, so every call picks index 0.
    if (!store) return 0;
    int counter = store->GetInt(kLevelCounterKey, 0);
    // The flip is stored before any level is loaded, so a failed load still uses up a turn. From
    // 0, successive calls return 0, 1, 0; a stray 5 is returned once as it is and then reset to 0.
    store->SetInt(kLevelCounterKey, counter == 0 ? 1 : 0);
    return counter;
}

// Loads folder + name; when that asset is missing, folder + fallback instead.
template <typename T>
std::shared_ptr<T> LoadOr(const std::string& folder, const std::string& name, const std::string& fallback) {
    if (auto asset = engine::Resources::Load<T>(folder + name)) return asset;
    // The fallback itself was just tried, so a second load would be pointless.
    if (name == fallback) return nullptr;
    engine::Log::Error("LevelsConfig: missing asset '{0}{1}', using '{0}{2}'", folder, name, fallback);
    return engine::Resources::Load<T>(folder + fallback);
}

}  // namespace

LevelInfo LevelsConfig::GetLevelConfig(const std::string& characterId, int /*level*/,
                                       const std::optional<std::string>& forcedLevel) {
    LevelInfo info;
    // Set before the first early return, so Operations is never null for the caller.
    info.Operations = std::make_shared<const std::vector<EToothOperation>>();
    // Held for the whole call because the entry below points into this object's characters.
    const std::shared_ptr<LevelsConfig> instance = Loaded();
    if (!instance) return info;

    const ConfigPair* entry = instance->FindCharacter(characterId);
    // TakeLevelCounter changes stored state, so it must stay in the branch that runs only without
    // a forced level.
    std::optional<std::string> levelName = forcedLevel ? forcedLevel : instance->RegularLevelName(TakeLevelCounter());
    if (entry) info.Character = instance->LoadCharacter(*entry);
    // A failed load leaves the empty list from above in place.
    if (levelName)
        if (auto operations = instance->LoadOperations(*levelName)) info.Operations = std::move(operations);
    return info;
}

std::shared_ptr<LevelsConfig> LevelsConfig::Loaded() { return engine::Resources::Load<LevelsConfig>("LevelsConfig"); }

std::shared_ptr<engine::Template> LevelsConfig::CharacterTemplate(const std::string& characterId) const {
    const ConfigPair* entry = FindCharacter(characterId);
    return entry ? LoadCharacter(*entry) : nullptr;
}

const LevelsConfig::ConfigPair* LevelsConfig::FindCharacter(const std::string& characterId) const {
    // With duplicate keys the first entry wins.
    for (const ConfigPair& pair : characters)
        if (pair.key == characterId) return &pair;
    if (characters.empty()) {
        engine::Log::Error("LevelsConfig: no entry for character '{}' and no characters at all", characterId);
        return nullptr;
    }
    engine::Log::Error("LevelsConfig: no entry for character '{}', using '{}'", characterId, characters.front().key);
    return &characters.front();
}

std::optional<std::string> LevelsConfig::RegularLevelName(int index) const {
    // With a single regular level, index 1 is out of range, so every second call logs the error
    // below and plays that level again.
    if (index >= 0 && static_cast<std::size_t>(index) < regularLevels.size())
        return regularLevels[static_cast<std::size_t>(index)];
    if (regularLevels.empty()) {
        engine::Log::Error("LevelsConfig: no regular level {} and no regular levels at all", index);
        return std::nullopt;
    }
    engine::Log::Error("LevelsConfig: no regular level {}, using '{}'", index, regularLevels.front());
    return regularLevels.front();
}

std::shared_ptr<engine::Template> LevelsConfig::LoadCharacter(const ConfigPair& entry) const {
    // Reading front() relies on the entry coming from FindCharacter, which returns null when there
    // are no characters.
    auto config = LoadOr<CharacterConfig>("Characters/", entry.value, characters.front().value);
    return config ? config->Character() : nullptr;
}

std::shared_ptr<const std::vector<EToothOperation>> LevelsConfig::LoadOperations(const std::string& levelName) const {
    // With no regular levels the name is its own fallback, which makes LoadOr give up after one
    // attempt.
    const std::string& fallback = regularLevels.empty() ? levelName : regularLevels.front();
    auto config = LoadOr<LevelOperationsConfig>("Levels/", levelName, fallback);
    if (!config) return nullptr;
    if (config->operations.size() > LevelOperationsConfig::kMaxOperations) {
        engine::Log::Error("Levels/{}: {} operations, more than the {} a level may have; playing the first {}", levelName,
                           config->operations.size(), LevelOperationsConfig::kMaxOperations,
                           LevelOperationsConfig::kMaxOperations);
        // An overlong list is cut in a copy, so the loaded asset stays unchanged: of 40 operations
        // the first 32 are returned.
        const auto& all = config->operations;
        return std::make_shared<const std::vector<EToothOperation>>(
            all.begin(), all.begin() + static_cast<std::ptrdiff_t>(LevelOperationsConfig::kMaxOperations));
    }
    // The returned pointer addresses the vector but shares ownership of the whole config, so no
    // copy is made and the list cannot outlive its asset.
    return {config, &config->operations};  // the asset's own list, kept alive with it
}

}  // namespace office
