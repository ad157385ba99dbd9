/*
 * Checks which analytics events the adapter writes for level starts and finishes. The fixture
 * provides a real preference store and analytics SDK as engine services, both working in a
 * temporary folder; the tests call the adapter's static functions and read the SDK's event file
 * back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "analytics/events_analytics_adapter.h"
#include "engine/core/core_fixture.h"
#include "engine/services/analytics.h"
#include "engine/services/preference_store.h"
#include "engine/services/temp_dir.h"
#include "shell/player_data.h"

using analytics::EventsAnalyticsAdapter;

namespace {

// temp is declared first and so destroyed last, after the store and the SDK that use its folder.
// The destructor withdraws both services before the members go, so the engine is not left with
// pointers to dead objects.
struct LevelEvents : testing_core::EngineFixture {
    engine::test::TempDir temp;
    engine::PreferenceStore store;
    engine::Analytics sdk;

    LevelEvents() {
        store.Open(temp.Path() / "save");
        engine.services().Provide(store);
        sdk.Init("com.studio.dentist", temp.Path() / "save");
        engine.services().Provide(sdk);
    }
    ~LevelEvents() override {
        engine.services().Withdraw(sdk);
        engine.services().Withdraw(store);
    }
    std::vector<engine::Json> Events() const {
        std::ifstream in(sdk.FilePath());
        std::vector<engine::Json> events;
        // The file holds one JSON document per line. A file that was not created gives an empty
        // list.
        for (std::string line; std::getline(in, line);) events.push_back(engine::Json::parse(line));
        return events;
    }
};

TEST_F(LevelEvents, EachOperationStartSendsTheLevelCounters) {
    shell::PlayerData* data = shell::PlayerData::Instance();
    // playedGamesCount stays at 4 while level runs from 1 to 3, so swapping the two counters in
    // the event would show: the second event must carry level_number 4 and level_count 2.
    data->playedGamesCount->SetValue(4);
    const char* names[] = {"ToothStoneMechanic", "ShowelMechanic", "ToothStoneMechanic"};
    for (int i = 0; i < 3; ++i) {
        data->level->SetValue(i + 1);
        EventsAnalyticsAdapter::SendLevelStarted(names[i]);
    }
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Json& e = events[static_cast<std::size_t>(i)];
        EXPECT_EQ(e["event"], "level_start");
        std::vector<std::string> keys;
        for (const auto& item : e["parameters"].items()) keys.push_back(item.key());
        // Compares names and order together, so an added, missing or moved parameter fails.
        EXPECT_EQ(keys, (std::vector<std::string>{"level_number", "level_name", "level_count"}));
        // The type is checked apart from the value because 4 and 4.0 compare equal in JSON.
        EXPECT_TRUE(e["parameters"]["level_number"].is_number_integer());
        EXPECT_EQ(e["parameters"]["level_number"], 4);
        EXPECT_EQ(e["parameters"]["level_name"], names[i]);
        EXPECT_TRUE(e["parameters"]["level_count"].is_number_integer());
        EXPECT_EQ(e["parameters"]["level_count"], i + 1);
    }
}

TEST_F(LevelEvents, NothingIsSentWithoutTheSdkOrWhenALevelFinishes) {
    EventsAnalyticsAdapter::SendLevelFinished("ToothStoneMechanic", EventsAnalyticsAdapter::LevelResult::Win, 12.5f);
    engine.services().Withdraw(sdk);
    EventsAnalyticsAdapter::SendLevelStarted("ToothStoneMechanic");
    // One look at the file covers both calls: the finish sent while the SDK was there and the
    // start sent after it was withdrawn.
    EXPECT_FALSE(std::filesystem::exists(sdk.FilePath()));
    EXPECT_TRUE(errors.empty());
}

}  // namespace
