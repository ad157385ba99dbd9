// Hand sessions, played in a window under Xvfb by xdotool through tools/handcheck.sh and recorded
// there, replayed headless: each ends as its window session ended, the operation done and the
// level won. A session that no longer plays out after an intended change is recorded again with
//   RECORD=tests/app/recordings bash tools/handcheck.sh KIND
#include <gtest/gtest.h>

#include <filesystem>

#include "app/program_runner.h"

namespace fs = std::filesystem;

namespace {

using namespace program_runner;

TEST(HandSessions, EachReplaysToItsWonLevel) {
    struct Session {
        const char* kind;
        const char* what;
    };
    const Session sessions[] = {
        {"ToothStoneMechanic", "the scraper moved along a row of spots, locking on each in turn"},
        {"RemovePusMechanic", "the syringe locked on and tilted while the finger still wiggles"},
        {"TwezzerForSpites", "each spike carried to the tray, which slides away at the end"},
    };
    const fs::path recordings = fs::path(DENTIST_DATA_DIR).parent_path() / "tests" / "app" / "recordings";
    for (const Session& s : sessions) {
        SCOPED_TRACE(std::string(s.kind) + ": " + s.what + " (after an intended change, record it again: RECORD=tests/app/recordings bash tools/handcheck.sh " + s.kind + ")");
        const fs::path dir = FreshDir(std::string("hand_") + s.kind);
        Result r = RunProgram("--headless --replay " + (recordings / (std::string(s.kind) + ".drec")).string() +
                              " --save-dir " + dir.string());
        ASSERT_EQ(r.status, 0) << r.output;
        const auto events = AnalyticsEvents(dir, "level_start");
        ASSERT_EQ(events.size(), 1u) << r.output;
        EXPECT_EQ(events[0]["level_name"], s.kind);
        EXPECT_EQ(SavedValue(dir, "gdpr"), true);
        EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 2) << "the level was won";
        fs::remove_all(dir);
    }
}

}  // namespace
