/*
 * Checks how PlayerData's records travel between memory, JSON text in a PreferenceStore and the
 * next holder. A record is kept under its own key as a version and a value; SetValue changes it in
 * memory and Save writes it. Creating the holder loads the records and writes them back at once,
 * so a test that needs older or damaged text puts it in the store before the first Instance().
 * DropHolder plays the part of a restart: memory is lost and the store stays.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "engine/core/project.h"
#include "engine/services/preference_store.h"
#include "engine/core/core_fixture.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"
#include "shell/player_data.h"
#include "shell/run_for.h"

using namespace shell;

namespace {

// The version is pinned to 2.0 because the tests compare stored text and log lines literally. The
// sink gathers log messages of every level in `lines`, so a test that counts them has to know what
// the holder's creation already logged.
struct SavedData : testing_core::EngineFixture {
    engine::PreferenceStore store;
    std::vector<std::string> lines;
    std::string savedVersion;
    SavedData() {
        savedVersion = engine::ProjectSettings::Current().version;
        engine::ProjectSettings::Current().version = "2.0";
        engine.services().Provide(store);
        engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~SavedData() override {
        engine.services().Withdraw(store);
        // The project settings are shared beyond this fixture, so the version found at the start
        // is put back.
        engine::ProjectSettings::Current().version = savedVersion;
    }
    // Drops the holder's scene object so the next Instance() reloads from the store.
    void DropHolder() {
        engine::Destroy(PlayerData::Instance()->gameObject());
        // The frame lets the destruction finish before the test asks for a new holder.
        Frame();
    }
};

// A play option chosen in the settings is saved and on after a restart; one the run asked for
// is on for the run only, and choosing it switches it as the saved choice says.
TEST_F(SavedData, PlayOptionsChosenAreSavedAndOnesForTheRunAreNot) {
    shell_test::RunFor run({.calmScreen = true});
    Accessibility::Choose(AccessOption::LeftHand, true);
    // The members stand in the order steady hands, calm screen, left hand: calm comes from the run
    // and left from the choice.
    EXPECT_EQ(Accessibility::Current(), (AccessOptions{false, true, true}));
    DropHolder();
    // The engine reads this same options object, so clearing it in place is enough to begin a run
    // without requests.
    run.options.access = {};  // the next run
    EXPECT_EQ(Accessibility::Current(), (AccessOptions{false, false, true}));
    EXPECT_TRUE(PlayerData::Instance()->settings->Value().isLeftHand);
    EXPECT_FALSE(PlayerData::Instance()->settings->Value().isCalmScreen);

    // The run asks for steady hands and the player then turns them off. The choice wins, and it
    // still wins after the holder is rebuilt, because the last check finds every option off.
    run.options.access.steadyHands = true;
    Accessibility::Choose(AccessOption::SteadyHands, false);
    EXPECT_FALSE(Accessibility::Is(AccessOption::SteadyHands));
    Accessibility::Choose(AccessOption::LeftHand, false);
    DropHolder();
    EXPECT_EQ(Accessibility::Current(), AccessOptions{});
}

// With an empty store, creating the holder saves ten records, one log line each, in the order of
// `keys`. Adding or reordering a record changes both the count and the prefixes compared here.
TEST_F(SavedData, FirstRunWritesEveryRecordWithItsDefault) {
    PlayerData* data = PlayerData::Instance();
    EXPECT_EQ(data->gameObject()->name(), "[PlayerData]");
    EXPECT_EQ(data->level->Value(), 1);
    EXPECT_EQ(data->playedGamesCount->Value(), 1);
    EXPECT_TRUE(*data->isFirstStart);
    EXPECT_FALSE(*data->gdprAccepted);
    EXPECT_TRUE(data->settings->Value().isSoundEnable);
    EXPECT_EQ(data->settings->Value().effectVolumeCoefficient, 1.0f);
    EXPECT_TRUE(data->indexesOfPlacesCharactersReception->Value().indexes.empty());
    const char* keys[] = {"AppInfo", "level", "playedGamesCount", "Money", "isFirstStart", "moneyAmountReceived",
                          "Settings", "gdpr", "charactersReceptionPositions", "appRated"};
    ASSERT_EQ(lines.size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) {
        // rfind with position 0 can match only at the start of the line, so this tests the prefix
        // and leaves the logged value open.
        EXPECT_EQ(lines[i].rfind(std::string("Save:  v. 2.0 ") + keys[i] + " = ", 0), 0u) << lines[i];
        EXPECT_TRUE(store.HasKey(keys[i]));
    }
    EXPECT_EQ(store.GetString("level"), R"({"m_Version":"2.0","m_Value":1})");
    // The exact text fixes member names, their order and the number format, on which reading back
    // an existing store depends.
    EXPECT_EQ(store.GetString("Settings"),
              R"({"m_Version":"2.0","m_Value":{"isSoundEnable":true,"isVibrationEnable":true,)"
              R"("effectVolumeCoefficient":1.0,"ambientVolumeCoefficient":1.0,)"
              R"("isSteadyHands":false,"isCalmScreen":false,"isLeftHand":false}})");
    EXPECT_EQ(PlayerData::Instance(), data);
}

// A setter called every frame with the value it already holds must not write or log every frame.
TEST_F(SavedData, SavingAnUnchangedValueWritesAndLogsNothing) {
    PlayerData* data = PlayerData::Instance();
    lines.clear();
    // The first pass changes the volume from 1.0 to 0.35 and writes once; the next two set an
    // equal value, so their Save calls find nothing new and the count stays at one.
    for (int frame = 0; frame < 3; ++frame) {
        auto settings = data->settings->Value();
        settings.effectVolumeCoefficient = 0.35f;
        data->settings->SetValue(settings);
        data->settings->Save();
    }
    EXPECT_EQ(lines.size(), 1u);
    std::string level = store.GetString("level");
    // The level was already written when the holder was created, so saving it untouched adds
    // neither a line nor new text.
    data->level->Save();
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(store.GetString("level"), level);
}

// Stored counters outside their range start at the edge with a warning; counting up stops at the
// largest int instead of wrapping to a negative count.
TEST_F(SavedData, CountersStayInTheirRange) {
    const char* keys[] = {"level", "playedGamesCount", "Money", "moneyAmountReceived"};
    // -5 lies below every minimum: the level and the games count are raised to 1, the two money
    // counters to 0, and each of the four records logs its own warning.
    for (const char* key : keys) store.SetString(key, R"({"m_Version":"2.0","m_Value":-5})");
    PlayerData* data = PlayerData::Instance();
    EXPECT_EQ(data->level->Value(), 1);
    EXPECT_EQ(data->playedGamesCount->Value(), 1);
    EXPECT_EQ(data->money->Value(), 0);
    EXPECT_EQ(data->moneyAmountReceived->Value(), 0);
    int warnings = 0;
    for (const std::string& line : lines) warnings += line.find("out of range") != std::string::npos;
    EXPECT_EQ(warnings, 4);

    // Starting one below the limit, the first CountUp reaches the largest int and the second has
    // to leave it there.
    data->playedGamesCount->SetValue(std::numeric_limits<int>::max() - 1);
    PlayerData::CountUp(*data->playedGamesCount);
    PlayerData::CountUp(*data->playedGamesCount);
    EXPECT_EQ(data->playedGamesCount->Value(), std::numeric_limits<int>::max());
}

TEST_F(SavedData, ValuesSurviveANewHolderOnlyWhenSaved) {
    PlayerData* data = PlayerData::Instance();
    data->level->SetValue(3);
    data->level->Save();
    data->playedGamesCount->SetValue(7);  // never saved
    // The Ref shows that the old holder is really gone; without that, the values read below could
    // come from memory and not from the store.
    engine::Ref<PlayerData> old(data);
    DropHolder();
    EXPECT_FALSE(old);
    PlayerData* again = PlayerData::Instance();
    EXPECT_EQ(again->level->Value(), 3);
    // The 7 existed only in memory, so the reload finds the 1 written when the first holder was
    // created.
    EXPECT_EQ(again->playedGamesCount->Value(), 1);
    // A record can also be built on its own, without a holder. The 1 is only a fallback, and the
    // stored 3 takes precedence.
    PlayerPrefsData<int> loaded("level", 1);
    EXPECT_EQ(loaded.Value(), 3);
    EXPECT_TRUE(loaded.Version().empty());  // Version stays empty until this record saves
}

TEST_F(SavedData, AnEarlierBuildsStoreKeepsItsAppInfoVersion) {
    store.SetString("AppInfo", R"({"m_Version":"1.0","m_Value":{"version":"1.0"}})");
    store.SetString("Settings", R"({"m_Version":"1.0","m_Value":{"isSoundEnable":false,"isVibrationEnable":true,)"
                                R"("effectVolumeCoefficient":0,"ambientVolumeCoefficient":0.5}})");
    PlayerData* data = PlayerData::Instance();
    EXPECT_EQ(data->appInfo->Value().version, "1.0");
    // Only the outer version follows the running build. The inner value stays at 1.0, so it still
    // tells which build first made the store.
    EXPECT_EQ(store.GetString("AppInfo"), R"({"m_Version":"2.0","m_Value":{"version":"1.0"}})");
    EXPECT_FALSE(data->settings->Value().isSoundEnable);
    EXPECT_EQ(data->settings->Value().ambientVolumeCoefficient, 0.5f);
}

// A newer build's Settings: one member more, one whose form changed, an extra document member.
TEST_F(SavedData, ARecordWithMembersThisBuildDoesNotKnowKeepsTheOnesItKnows) {
    store.SetString("Settings", R"({"m_Version":"3.0","m_Value":{"isSoundEnable":false,"hapticStrength":0.25,)"
                                R"("isVibrationEnable":"sometimes","effectVolumeCoefficient":0.5,)"
                                R"("ambientVolumeCoefficient":0.75},"m_Checksum":"ab"})");
    // What 2.0 writes back: the unknown member is kept after the known ones, the unreadable one is
    // replaced by its default, the missing ones are added, and the extra member beside m_Value is
    // dropped.
    const std::string resaved = R"({"m_Version":"2.0","m_Value":{"isSoundEnable":false,"isVibrationEnable":true,)"
                                R"("effectVolumeCoefficient":0.5,"ambientVolumeCoefficient":0.75,)"
                                R"("isSteadyHands":false,"isCalmScreen":false,"isLeftHand":false,"hapticStrength":0.25}})";
    // The first round reads the 3.0 text and the second reads what the first wrote, so the unknown
    // member has to survive repeated saves without the text changing.
    for (int run = 0; run < 2; ++run) {
        const Settings& settings = PlayerData::Instance()->settings->Value();
        EXPECT_FALSE(settings.isSoundEnable) << run;
        EXPECT_TRUE(settings.isVibrationEnable);  // did not read: the default
        EXPECT_EQ(settings.effectVolumeCoefficient, 0.5f);
        EXPECT_EQ(settings.ambientVolumeCoefficient, 0.75f);
        // The new holder saved everything; the member this build does not know went back too.
        EXPECT_EQ(store.GetString("Settings"), resaved);
        DropHolder();
    }
    EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("'isVibrationEnable' does not read") != std::string::npos; }),
              lines.end());
}

TEST_F(SavedData, BrokenEntriesFallBackToTheDefaultWithAWarning) {
    // Four kinds of damage: no JSON at all, a missing value, a value of the wrong type, and an
    // array where an object is expected.
    for (const char* text : {"not json", "{\"m_Version\":\"1\"}", "{\"m_Value\":\"seven\"}", "[1,2]"}) {
        store.SetString("level", text);
        PlayerPrefsData<int> level("level", 1);
        EXPECT_EQ(level.Value(), 1) << text;
    }
    EXPECT_NE(lines.back().find("'level' is not a valid document"), std::string::npos);
}

TEST_F(SavedData, DisposeBlanksTheEntryAndResetRestoresDefaults) {
    PlayerData* data = PlayerData::Instance();
    data->gdprAccepted->SetValue(true);
    data->gdprAccepted->Save();
    data->gdprAccepted->Dispose();
    // The fallback "x" would come back if the key were missing, so this tells a blanked entry from
    // a removed one. The next holder then reads the default and not the saved true.
    EXPECT_EQ(store.GetString("gdpr", "x"), "");
    EXPECT_TRUE(store.HasKey("gdpr"));
    DropHolder();
    EXPECT_FALSE(*PlayerData::Instance()->gdprAccepted);

    PlayerData::Instance()->level->SetValue(5);
    PlayerData::Instance()->level->Save();
    PlayerData::ResetData();
    // Reading the store directly shows that ResetData writes the default out and does not merely
    // change it in memory.
    EXPECT_EQ(store.GetString("level"), R"({"m_Version":"2.0","m_Value":1})");
}

// SetValue raises OnChanged and Save raises OnSaved, once each; neither raises the other's event.
TEST_F(SavedData, ChangedAndSavedEventsCarryTheValue) {
    PlayerPrefsData<int> money("Money", 0);
    std::vector<int> changed, saved;
    money.OnChanged.Subscribe([&](int v) { changed.push_back(v); });
    money.OnSaved.Subscribe([&](int v) { saved.push_back(v); });
    money.SetValue(4);
    money.Save();
    EXPECT_EQ(changed, std::vector<int>{4});
    EXPECT_EQ(saved, std::vector<int>{4});
}

// A plain TEST without the engine fixture: the settings have to be readable with no scene or
// holder set up.
TEST(GameSettingsValues, AreAvailableBeforeAnyObjectExists) {
    const GameSettings& s = GameSettings::Get();
    EXPECT_EQ(s.RECEPTION_SCENE_NAME, "Scene_Reception_01_S");
    EXPECT_EQ(s.DENTIST_OFFICE_SCENE, "Scene_DoctorOffice_01_S");
    EXPECT_FLOAT_EQ(s.TOOTH_STONE_MECHANIC_SPEED, 3.0f);
    EXPECT_FLOAT_EQ(s.TOOLS_RETURN_TIME, 0.5f);
    EXPECT_EQ(s.OUTLINE_SHADER_ALPHA_PARAMETER, "_OutlineAlpha");
}

}  // namespace
