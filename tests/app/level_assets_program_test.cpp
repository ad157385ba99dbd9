// Every level asset in data/config/Levels, played by the built-in player through --level: a new
// operation kind's level is covered as soon as its asset exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "app/program_runner.h"

namespace {

using namespace program_runner;

std::vector<std::string> LevelAssets() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(fs::path(DENTIST_DATA_DIR) / "config" / "Levels"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class LevelAsset : public testing::TestWithParam<std::string> {};

TEST_P(LevelAsset, IsWonByTheBuiltInPlayer) {
    const std::string level = GetParam();
    fs::path dir = FreshDir("level_" + level);
    Result r = RunProgram("--headless --autoplay --levels 1 --level " + level + " --save-dir " + dir.string() +
                          " --screenshot-dir " + (dir / "shots").string());
    ASSERT_EQ(r.status, 0) << r.output;
    // Each operation of the level started once, in the asset's order.
    std::vector<std::string> started;
    for (const auto& event : AnalyticsEvents(dir, "level_start")) started.push_back(event["level_name"]);
    EXPECT_EQ(started, LevelOperationNames(level));
    EXPECT_TRUE(fs::exists(dir / "shots" / "office_win_popup.png"));
    fs::remove_all(dir);
}

// A child who rests a finger on each spot instead of rubbing it wins every level with steady hands;
// without them the tongue's coating stays.
TEST_P(LevelAsset, IsWonByAStillFingerWithSteadyHands) {
    const std::string level = GetParam();
    fs::path dir = FreshDir("still_" + level);
    Result r = RunProgram("--headless --autoplay --autoplay-style still --access steady-hands --levels 1 --level " +
                          level + " --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> started;
    for (const auto& event : AnalyticsEvents(dir, "level_start")) started.push_back(event["level_name"]);
    EXPECT_EQ(started, LevelOperationNames(level));
    // Played for the run only: nothing of it was saved.
    const auto settings = SavedValue(dir, "Settings");
    EXPECT_TRUE(settings.is_null() || !settings.value("isSteadyHands", false)) << settings;
    fs::remove_all(dir);
}

TEST(LevelAssetStill, TheTongueNeedsRubbingWithoutSteadyHands) {
    fs::path dir = FreshDir("still_tongue");
    Result r = RunProgram("--headless --autoplay --autoplay-style still --levels 1 --level TongueCleaningMechanic "
                          "--save-dir " + dir.string());
    EXPECT_NE(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("TongueCleaningMechanic"), std::string::npos) << r.output;
    fs::remove_all(dir);
}

std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelAsset, testing::ValuesIn(LevelAssets()), TestName);

}  // namespace
