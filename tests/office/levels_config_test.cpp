/*
 * Checks how a level is put together from JSON assets: a patient template looked up by character
 * key, and a list of operations picked by a stored counter or by a forced name. The fixture writes
 * a small data tree into a temp directory, points the resource roots at it and provides a
 * preference store that holds the counter. Tests then call GetLevelConfig and compare its result,
 * the stored counter and the collected error messages. Cases sharing one fixture clear the errors
 * before the call they measure. The closing tests need no scratch data: one checks operation
 * names, the other loads the shipped assets.
 */
#include <gtest/gtest.h>

#include <set>

#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "office/character_config.h"
#include "office/level_operations_config.h"
#include "office/levels_config.h"

using namespace office;
namespace fs = std::filesystem;

namespace {

using Ops = std::vector<EToothOperation>;
constexpr auto Stone = EToothOperation::ToothStoneMechanic;
constexpr auto Tweezers = EToothOperation::TwezzerForSpites;
constexpr auto Shovel = EToothOperation::ShowelMechanic;

// Three keys are awkward on purpose. "twice" appears with two different values, so the result
// shows which entry won; "ghost" names a character config that is never written; "faceless" has a
// config, but the template it names does not exist.
const char* kDefaultConfig = R"({
  "characters": [{"key": "bear", "value": "Bear"}, {"key": "lion", "value": "Lion"},
                 {"key": "twice", "value": "Lion"}, {"key": "twice", "value": "Bear"},
                 {"key": "ghost", "value": "Ghost"}, {"key": "faceless", "value": "Faceless"}],
  "tutorialLevels": [], "regularLevels": ["Level_A", "Level_B"], "randomLevels": [],
  "regularLevelsMaxAmount": 2})";

// A scratch data root with two patients and two levels, a store in a temp directory.
struct LevelsData : testing_core::EngineFixture {
    // Declared before the store, which keeps its files inside this directory, so the store is
    // destroyed first.
    engine::test::TempDir temp;
    engine::PreferenceStore store;

    // The store is opened before it is provided as a service, and UseConfig comes last because it
    // also switches the resource roots to the finished scratch tree.
    LevelsData() {
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        Write("config/Characters/Bear.json", R"({"character": "Patients/Bear"})");
        Write("config/Characters/Lion.json", R"({"character": "Patients/Lion"})");
        Write("config/Characters/Faceless.json", R"({"character": "Patients/Nobody"})");
        Write("templates/Patients/Bear.json", Patient("bear"));
        Write("templates/Patients/Lion.json", Patient("lion"));
        Write("config/Levels/Level_A.json",
              R"({"operations": ["ToothStoneMechanic", "TwezzerForSpites", "ToothStoneMechanic"]})");
        // The number 8 loads as the kind called Shovel here, which the counter and forced-level
        // tests rely on to tell Level_B from Level_A.
        Write("config/Levels/Level_B.json", R"({"operations": [8]})");  // an older asset, by number
        UseConfig(kDefaultConfig);
    }
    ~LevelsData() override {
        // The destructor body runs before members are destroyed, so the service is withdrawn while
        // the store still exists. The roots go back to the real data so that later tests don't
        // look in the scratch tree.
        engine.services().Withdraw(store);
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
    }

    // Each raw literal ends at its )" pair, so the JSON quotes around the id belong to the
    // literals: Patient("bear") gives "characterID": "bear". The id is inserted without escaping.
    static std::string Patient(const std::string& id) {
        return R"({"object": {"id": 1, "name": "Patient", "components": [{"id": 2, "type": "DentistSkeletonCharacter",
                   "fields": {"characterID": ")" + id + R"("}}]}})";
    }
    // Creates parent directories as needed and replaces an existing file. The stream is a
    // temporary, so the text is flushed and the file closed before the function returns.
    void Write(const std::string& path, const std::string& text) const {
        fs::path file = temp.Path() / "data" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void UseConfig(const std::string& text) {
        Write("config/LevelsConfig.json", text);
        engine::Resources::SetRoots(temp.Path() / "data", DENTIST_ART_DIR);
    }
    // A null character gives an empty string, so tables can expect "" where no template was
    // loaded.
    static std::string TemplatePath(const LevelInfo& info) {
        return info.Character ? engine::Resources::PathOf(info.Character.get()) : "";
    }
};

TEST_F(LevelsData, BuildsTheCharactersTemplateAndTheLevelsOwnOperations) {
    // With no counter stored the first regular level is used, even though the second argument is
    // 3.
    LevelInfo info = LevelsConfig::GetLevelConfig("lion", 3);
    EXPECT_EQ(TemplatePath(info), "Patients/Lion");
    ASSERT_TRUE(info.Operations);
    EXPECT_EQ(*info.Operations, (Ops{Stone, Tweezers, Stone}));
    // Compares addresses, not contents: the level info must point at the list inside the loaded
    // asset, and a repeated Load must return that same asset.
    EXPECT_EQ(info.Operations.get(), &engine::Resources::Load<LevelOperationsConfig>("Levels/Level_A")->operations);
    // Lion.json holds only a template path; the lower-case id is written in the template's
    // characterID.
    EXPECT_EQ(engine::Resources::Load<CharacterConfig>("Characters/Lion")->ID(), "lion");
    EXPECT_TRUE(errors.empty());

    LevelInfo copy = info;
    EXPECT_EQ(copy.Operations, info.Operations);
    EXPECT_TRUE(copy.ContainsOperation(Stone));  // listed twice
    EXPECT_TRUE(copy.ContainsOperation(Tweezers));
    EXPECT_FALSE(copy.ContainsOperation(Shovel));
}

TEST_F(LevelsData, AGeneratedAssetNamesItsScriptAndAnUnknownMemberIsRefused) {
    // The extra "generatedBy" member must load without an error, while "operation", one letter
    // short, must make the whole load fail and log something.
    Write("config/Levels/Generated.json", R"({"generatedBy": "tools/make_office.py", "operations": ["TwezzerForSpites"]})");
    Write("config/Levels/Misspelt.json", R"({"operation": [3]})");
    auto generated = engine::Resources::Load<LevelOperationsConfig>("Levels/Generated");
    ASSERT_TRUE(generated);
    EXPECT_EQ(generated->operations, Ops{Tweezers});
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(engine::Resources::Load<LevelOperationsConfig>("Levels/Misspelt"));
    EXPECT_FALSE(errors.empty());
}

TEST_F(LevelsData, CounterAlternatesTheFirstTwoRegularLevels) {
    // An index of 0 or 1 selects that level and stores the other index. Anything else reports an
    // error, plays Level_A and stores 0 rather than 1, so the level after a bad value is Level_A
    // again: 5 plays Level_A and leaves 0. The INT_MAX and INT_MIN rows hold this at the ends of
    // the int range.
    struct Case {
        std::optional<int> stored;
        Ops operations;
        int storedAfter;
        std::string error;
    } cases[] = {
        {std::nullopt, {Stone, Tweezers, Stone}, 1, ""},
        {0, {Stone, Tweezers, Stone}, 1, ""},
        {1, {Shovel}, 0, ""},
        {5, {Stone, Tweezers, Stone}, 0, "LevelsConfig: no regular level 5, using 'Level_A'"},
        {-1, {Stone, Tweezers, Stone}, 0, "LevelsConfig: no regular level -1, using 'Level_A'"},
        {INT_MAX, {Stone, Tweezers, Stone}, 0, "LevelsConfig: no regular level 2147483647, using 'Level_A'"},
        {INT_MIN, {Stone, Tweezers, Stone}, 0, "LevelsConfig: no regular level -2147483648, using 'Level_A'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        // Removes the counter left by the previous case; without this the "absent" row would only
        // hold while it comes first.
        store.DeleteAll();
        errors.clear();
        if (c.stored) store.SetInt("TestLevelCounter", *c.stored);
        LevelInfo info = LevelsConfig::GetLevelConfig("bear", 1);
        EXPECT_EQ(*info.Operations, c.operations);
        // The default of -100 is not an expected value in the table, so a counter that was never
        // written can't pass for a stored 0 or 1.
        EXPECT_EQ(store.GetInt("TestLevelCounter", -100), c.storedAfter);
        EXPECT_EQ(errors, c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
    }
}

// One counter serves all patients: the change to lion in third place gets Level_A because two
// levels went before, and the return to bear continues with Level_B.
TEST_F(LevelsData, ConsecutiveLevelsAlternateWhateverThePatient) {
    std::vector<Ops> played;
    for (const char* id : {"bear", "bear", "lion", "bear"}) played.push_back(*LevelsConfig::GetLevelConfig(id, 1).Operations);
    Ops a{Stone, Tweezers, Stone}, b{Shovel};
    EXPECT_EQ(played, (std::vector<Ops>{a, b, a, b}));
}

TEST_F(LevelsData, CharacterLookupFallsBackToTheFirstCharacter) {
    // The rows fail at different stages. An unknown key or a missing character config falls back
    // to the first character, bear, but a config whose template is missing gives no character at
    // all.
    struct Case {
        std::string id;
        std::string templatePath;
        std::vector<std::string> errorStarts;
    } cases[] = {
        {"bear", "Patients/Bear", {}},
        {"twice", "Patients/Lion", {}},  // the first of two entries
        {"tiger", "Patients/Bear", {"LevelsConfig: no entry for character 'tiger', using 'bear'"}},
        {"", "Patients/Bear", {"LevelsConfig: no entry for character '', using 'bear'"}},
        {"ghost", "Patients/Bear",
         {"Resource 'Characters/Ghost' (config): cannot open",
          "LevelsConfig: missing asset 'Characters/Ghost', using 'Characters/Bear'"}},
        {"faceless", "", {"Resource 'Patients/Nobody' (templates): cannot open"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        errors.clear();
        LevelInfo info = LevelsConfig::GetLevelConfig(c.id, 1);
        EXPECT_EQ(TemplatePath(info), c.templatePath);
        // The counter runs on from case to case, so the levels alternate between rows and only a
        // non-empty list can be expected here.
        EXPECT_FALSE(info.Operations->empty());
        ASSERT_EQ(errors.size(), c.errorStarts.size());
        // Searching backwards from position 0 can only match at the start, so this is a prefix
        // test that leaves the rest of the message free. The size check above keeps both indexes
        // in range.
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.errorStarts[i], 0), 0u) << errors[i];
    }
}

TEST_F(LevelsData, AMissingLevelAssetFallsBackToTheFirstRegularLevel) {
    UseConfig(R"({"characters": [{"key": "bear", "value": "Bear"}], "regularLevels": ["Level_A", "Level_Gone"]})");
    // Called for its effect on the counter, which moves from absent to 1. The empty error list
    // afterwards shows that Level_Gone is not touched until its turn comes.
    LevelsConfig::GetLevelConfig("bear", 1);
    ASSERT_TRUE(errors.empty());
    LevelInfo second = LevelsConfig::GetLevelConfig("bear", 1);
    EXPECT_EQ(*second.Operations, (Ops{Stone, Tweezers, Stone}));
    // One failure gives two messages in a fixed order: first the resource loader's, then the
    // fallback chosen by LevelsConfig.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].rfind("Resource 'Levels/Level_Gone' (config): cannot open", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1], "LevelsConfig: missing asset 'Levels/Level_Gone', using 'Levels/Level_A'");
}

// The counter key must stay absent after a forced level that loads and also after one that falls
// back to Level_A.
TEST_F(LevelsData, AForcedLevelIsPlayedWithoutTouchingTheCounter) {
    EXPECT_EQ(*LevelsConfig::GetLevelConfig("bear", 1, "Level_B").Operations, Ops{Shovel});
    EXPECT_FALSE(store.HasKey("TestLevelCounter"));
    EXPECT_TRUE(errors.empty());

    for (const char* name : {"Level_Nope", "../config/Levels/Level_B"}) {
        SCOPED_TRACE(name);
        errors.clear();
        EXPECT_EQ(*LevelsConfig::GetLevelConfig("bear", 1, std::string(name)).Operations, (Ops{Stone, Tweezers, Stone}));
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_EQ(errors[1], fmt::format("LevelsConfig: missing asset 'Levels/{}', using 'Levels/Level_A'", name));
    }
    // The loop clears the errors on each pass, so this looks at the message for the last name, the
    // one with "..". Reordering the names would break it.
    EXPECT_NE(errors[0].find("invalid resource path"), std::string::npos) << errors[0];
    EXPECT_FALSE(store.HasKey("TestLevelCounter"));
}

// Even with nothing to play, Operations is a non-null empty list, so callers can dereference it
// and ContainsOperation answers false. A missing file gives one error, while an empty object gives
// one for the character and one for the level.
TEST_F(LevelsData, EmptyOrMissingConfigGivesAnEmptyLevel) {
    struct Case {
        const char* config;  // null: no LevelsConfig file
        std::vector<std::string> errorStarts;
    } cases[] = {
        {nullptr, {"Resource 'LevelsConfig' (config): cannot open"}},
        {"{}",
         {"LevelsConfig: no entry for character 'bear' and no characters at all",
          "LevelsConfig: no regular level 0 and no regular levels at all"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config ? c.config : "no file");
        if (c.config) UseConfig(c.config);
        else {
            fs::remove(temp.Path() / "data/config/LevelsConfig.json");
            // Deleting the file does not affect a config already held in memory, so the cache is
            // dropped to force a fresh read.
            engine::Resources::ClearCache();
        }
        errors.clear();
        LevelInfo info = LevelsConfig::GetLevelConfig("bear", 1);
        EXPECT_FALSE(info.Character);
        ASSERT_TRUE(info.Operations);
        EXPECT_TRUE(info.Operations->empty());
        EXPECT_FALSE(info.ContainsOperation(Stone));
        ASSERT_EQ(errors.size(), c.errorStarts.size());
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_EQ(errors[i].rfind(c.errorStarts[i], 0), 0u) << errors[i];
    }
}

TEST(ToothOperationNames, AreTheValueNames) {
    EXPECT_EQ(ToString(EToothOperation::ToothStoneMechanic), "ToothStoneMechanic");
    EXPECT_EQ(ToString(EToothOperation::RemoveMicrobesMechanic1), "RemoveMicrobesMechanic1");
    EXPECT_EQ(ToString(EToothOperation::SyringeMechanic), "SyringeMechanic");
    // A value without a name is printed as its decimal number.
    EXPECT_EQ(ToString(static_cast<EToothOperation>(18)), "18");
}

TEST(ShippedLevels, EveryCharacterAndRegularLevelLoads) {
    // Turns error-level log messages into test failures, so problems that loading merely reports
    // are caught too. The former sink is kept to be put back at the end.
    engine::Log::Sink saved = engine::Log::SetSink([](engine::LogLevel level, std::string_view m) {
        if (level == engine::LogLevel::Error) ADD_FAILURE() << m;
    });
    engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
    auto config = engine::Resources::Load<LevelsConfig>("LevelsConfig");
    ASSERT_TRUE(config);
    std::vector<std::string> ids;
    for (const auto& pair : config->characters) {
        ids.push_back(pair.key);
        // The key doubles as the name of the character's art directory, so the two must be renamed
        // together.
        EXPECT_TRUE(fs::is_directory(fs::path(DENTIST_DATA_DIR) / "art/characters" / pair.key)) << pair.key;
        auto character = engine::Resources::Load<CharacterConfig>("Characters/" + pair.value);
        ASSERT_TRUE(character) << pair.value;
        EXPECT_EQ(character->character, "Patients/" + pair.value);
    }
    // Order counts in this comparison, and the first entry is also the fallback for unknown
    // characters.
    EXPECT_EQ(ids, (std::vector<std::string>{"bear", "lion", "elephant", "crocodile"}));
    ASSERT_GE(config->regularLevels.size(), 2u);
    std::set<EToothOperation> played;  // the regular levels share out the kinds, each played once
    for (const auto& name : config->regularLevels) {
        auto level = engine::Resources::Load<LevelOperationsConfig>("Levels/" + name);
        ASSERT_TRUE(level) << name;
        ASSERT_FALSE(level->Operations().empty()) << name;
        // insert reports false for a kind already in the set, so a repeat fails whether it is in
        // another level or within the same one.
        for (EToothOperation kind : level->Operations()) EXPECT_TRUE(played.insert(kind).second) << name << ": " << office::ToString(kind);
    }
    engine::Log::SetSink(std::move(saved));
}

}  // namespace
