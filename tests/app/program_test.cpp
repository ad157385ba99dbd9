// The dentist program, run as a child process the way a player or CI runs it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include "app/program_runner.h"

namespace fs = std::filesystem;

namespace {

using namespace program_runner;

// Drops the trailing newlines first, so that "a\nb\n" gives "b" and not an empty string.
std::string LastLine(const std::string& output) {
    std::string text = output;
    while (!text.empty() && text.back() == '\n') text.pop_back();
    // Without a newline rfind returns npos, and npos + 1 wraps to 0, so a single line comes back
    // whole.
    return text.substr(text.rfind('\n') + 1);
}

TEST(Program, FirstRunSavesEveryRecordAsADocument) {
    fs::path dir = FreshDir("first");
    Result r = RunProgram("--headless --frames 120 --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dir / "prefs.json");
    // The ordered JSON type keeps keys as they stand in the file. The checks below need that:
    // m_Version must come first, and Settings is compared as text, field by field in order.
    auto prefs = nlohmann::ordered_json::parse(in);
    // Values are the compact dump of m_Value in a fresh save. playedGamesCount starts at 1, which
    // is why other tests expect 2 after one won level and 3 after two.
    const std::map<std::string, std::string> expected = {
        {"AppInfo", R"({"version":"0.1.0"})"}, {"level", "1"}, {"playedGamesCount", "1"}, {"Money", "0"},
        {"isFirstStart", "true"}, {"moneyAmountReceived", "0"},
        {"Settings", R"({"isSoundEnable":true,"isVibrationEnable":true,"effectVolumeCoefficient":1.0,"ambientVolumeCoefficient":1.0,"isSteadyHands":false,"isCalmScreen":false,"isLeftHand":false})"},
        {"gdpr", "false"}, {"charactersReceptionPositions", R"({"indexes":[]})"}, {"appRated", "false"}};
    for (auto& [key, value] : expected) {
        // A missing key yields a null entry here, which the type check below turns into a failure
        // that names the key.
        auto& entry = prefs["entries"][key];
        ASSERT_EQ(entry["type"], "string") << key;
        // The entry's value is itself a JSON document stored as a string, so it takes a second
        // parse.
        auto doc = nlohmann::ordered_json::parse(entry["value"].get<std::string>());
        ASSERT_EQ(doc.size(), 2u) << key;
        EXPECT_EQ(doc.begin().key(), "m_Version");
        EXPECT_EQ(doc["m_Version"], "0.1.0");
        // The dump keeps 1.0 apart from 1, so a volume saved as an integer would fail as well.
        EXPECT_EQ(doc["m_Value"].dump(), value) << key;
    }
    fs::remove_all(dir);
}

TEST(Program, AMalformedStoreIsKeptAsideAndTheGameStartsFresh) {
    fs::path dir = FreshDir("corrupt");
    fs::create_directories(dir);
    std::ofstream(dir / "prefs.json") << "{ not json";
    Result r = RunProgram("--headless --frames 5 --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("warning"), std::string::npos);
    int aside = 0;
    // Counts the files with "corrupt" in their name; exactly one means that the bad store was
    // moved aside once and not again on later frames.
    for (auto& e : fs::directory_iterator(dir)) aside += e.path().filename().string().find("corrupt") != std::string::npos;
    EXPECT_EQ(aside, 1);
    // A new store must stand under the usual name, readable and holding the default records.
    std::ifstream in(dir / "prefs.json");
    EXPECT_TRUE(nlohmann::json::parse(in)["entries"].contains("gdpr"));
    fs::remove_all(dir);
}

// A save that cannot happen is one warning and one closing line, not a line per frame; a store
// file that cannot be read is never written over.
TEST(Program, ProgressThatCannotBeSavedIsSaidOnceAndNothingIsOverwritten) {
    struct Case {
        const char* name;
        void (*prepare)(const fs::path&);
        const char* warning;
    };
    // Both cases put a directory where the program expects a file. At the temporary name it blocks
    // the write; at the store's own name it blocks the read.
    const Case cases[] = {
        {"temporary blocked", [](const fs::path& d) { fs::create_directories(d / "prefs.json.tmp"); },
         "cannot save progress in"},
        {"store unreadable", [](const fs::path& d) { fs::create_directories(d / "prefs.json"); }, "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = FreshDir("unsaved");
        c.prepare(dir);
        Result r = RunProgram("--headless --frames 30 --save-dir " + dir.string());
        EXPECT_EQ(r.status, 1) << r.output;
        // The second search starts one character after the first hit, so it finds any further
        // warning. With 30 frames, a warning per frame would show here.
        std::size_t first = r.output.find("[warning] PreferenceStore");
        ASSERT_NE(first, std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("[warning] PreferenceStore", first + 1), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.warning), std::string::npos) << r.output;
        EXPECT_NE(r.output.find("progress could not be saved"), std::string::npos) << r.output;
        // The failure must be told as warnings; the word "error" may not appear anywhere in the
        // output.
        EXPECT_EQ(r.output.find("error"), std::string::npos) << r.output;
        // The blocking directory must still be there, which shows that the program neither removed
        // nor replaced it.
        EXPECT_TRUE(fs::is_directory(dir / (std::string(c.name) == "store unreadable" ? "prefs.json" : "prefs.json.tmp")));
        fs::remove_all(dir);
    }
}

TEST(Program, ShippedDataValidatesAndBrokenDataIsListed) {
    Result ok = RunProgram("--validate-data");
    EXPECT_EQ(ok.status, 0) << ok.output;

    fs::path dir = FreshDir("data");
    fs::create_directories(dir / "scenes");
    // The smallest project with one scene. The scene has two faults, a field that PlayerData does
    // not have and an id used twice, and both must be listed in a single run.
    std::ofstream(dir / "project.json") << R"({"buildScenes": ["S"], "version": "1"})";
    std::ofstream(dir / "scenes" / "S.json")
        << R"({"objects": [{"id": 1, "name": "Holder", "components": [{"id": 2, "type": "PlayerData", "fields": {"x": 1}}]}, {"id": 1}]})";
    Result bad = RunProgram("--validate-data --data " + dir.string());
    EXPECT_EQ(bad.status, 1);
    EXPECT_NE(bad.output.find("S.json: Holder: PlayerData.x: unknown field"), std::string::npos) << bad.output;
    EXPECT_NE(bad.output.find("duplicate id 1"), std::string::npos) << bad.output;
    fs::remove_all(dir);
}

TEST(Program, AutoplayWinsTwoLevelsFromAFreshSaveAndStopsBackInTheReception) {
    fs::path dir = FreshDir("autoplay");
    Result r = RunProgram("--headless --autoplay --levels 2 --save-dir " + dir.string() + " --screenshot-dir " +
                          (dir / "shots").string());
    ASSERT_EQ(r.status, 0) << r.output;
    // A fresh save starts at 1 and each of the two wins adds one.
    EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 3);
    EXPECT_EQ(SavedValue(dir, "TestLevelCounter"), 0);  // the two regular levels, one after the other
    EXPECT_EQ(SavedValue(dir, "gdpr"), true);

    // One "level_start" per operation started: the first level's, then the second's.
    std::vector<nlohmann::json> expected;
    int levelNumber = 1;
    for (const char* level : {"Level_1", "Level_2"}) {
        // level_count restarts at 1 with each level, while level_number goes on from 1 to 2. The
        // second operation of Level_2 is therefore expected as number 2, count 2.
        int count = 1;
        for (const std::string& name : LevelOperationNames(level))
            expected.push_back({{"level_number", levelNumber}, {"level_name", name}, {"level_count", count++}});
        ++levelNumber;
    }
    // Compares the full list, so a repeated, skipped or reordered operation fails.
    EXPECT_EQ(AnalyticsEvents(dir, "level_start"), expected);

    // The moments every level has, and whatever moments the operations' players marked.
    for (const char* shot : {"office_patient_entering.png", "office_present_in_hands.png", "office_win_popup.png"})
        EXPECT_TRUE(fs::exists(dir / "shots" / shot)) << shot;
    for (const auto& shot : fs::directory_iterator(dir / "shots")) {
        std::ifstream png(shot.path(), std::ios::binary);
        char signature[8] = {};
        png.read(signature, sizeof signature);
        // A PNG file starts with a non-ASCII byte followed by the letters PNG, hence the offset of
        // 1. The buffer starts zeroed, so an empty file fails too.
        EXPECT_EQ(std::string(signature + 1, 3), "PNG") << shot.path();
    }
    fs::remove_all(dir);
}

TEST(Program, ThePrivacyPolicyWaitsForThePlayerAndAutoplayAcceptsIt) {
    fs::path dir = FreshDir("gdpr");
    // Three seconds without input must leave the policy unaccepted. The second run uses the same
    // folder, so autoplay starts from that saved state and not from a fresh one.
    Result idle = RunProgram("--headless --seconds 3 --save-dir " + dir.string());
    ASSERT_EQ(idle.status, 0) << idle.output;
    EXPECT_EQ(SavedValue(dir, "gdpr"), false);
    Result played = RunProgram("--headless --autoplay --levels 1 --save-dir " + dir.string());
    ASSERT_EQ(played.status, 0) << played.output;
    EXPECT_EQ(SavedValue(dir, "gdpr"), true);
    EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 2);
    fs::remove_all(dir);
}

TEST(Program, ANamedLevelIsPlayedWithoutTouchingTheLevelAlternation) {
    fs::path dir = FreshDir("level");
    // The name is given with its .json ending here and without it in other tests; both must find
    // the level.
    Result r = RunProgram("--headless --autoplay --levels 1 --level Level_2.json --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    // SavedValue returns null for a key the store does not have, so this checks that the counter
    // was never written, not that it is zero.
    EXPECT_EQ(SavedValue(dir, "TestLevelCounter"), nullptr);
    EXPECT_EQ(AnalyticsEvents(dir, "level_start").size(), LevelOperationNames("Level_2").size());

    Result missing = RunProgram("--headless --level NoSuchLevel --save-dir " + dir.string());
    // An unknown level ends with 2, the same status as a bad command line, while a run that fails
    // later ends with 1.
    EXPECT_EQ(missing.status, 2);
    // rfind with position 0 can match at the very start alone, so this is a prefix test; the
    // folder that follows is left open.
    EXPECT_EQ(missing.output.rfind("dentist: --level NoSuchLevel: no such level in ", 0), 0u) << missing.output;
    EXPECT_NE(missing.output.find("the levels are: "), std::string::npos) << missing.output;
    EXPECT_NE(missing.output.find("Level_1, Level_2"), std::string::npos) << missing.output;
    fs::remove_all(dir);
}

TEST(Program, ALevelTheBuiltInPlayerCannotWinInTimeEndsTheRunWithTheReason) {
    // The shipped data with a time limit too short for a level.
    fs::path data = FreshDir("short_limit_data");
    // config must be a real folder. If it were a link, the Autoplay.json written below would land
    // in the shipped data.
    fs::create_directories(data / "config");
    for (auto& entry : fs::directory_iterator(DENTIST_DATA_DIR))
        if (entry.path().filename() != "config") fs::create_directory_symlink(entry.path(), data / entry.path().filename());
    // Autoplay.json is left out for the same reason: opening a link of that name for writing would
    // overwrite the shipped file.
    for (auto& entry : fs::directory_iterator(fs::path(DENTIST_DATA_DIR) / "config"))
        if (entry.path().filename() != "Autoplay.json") fs::create_symlink(entry.path(), data / "config" / entry.path().filename());
    std::ofstream(data / "config" / "Autoplay.json") << R"({"levelTimeLimitSeconds": 4})";

    fs::path dir = FreshDir("short_limit");
    Result r = RunProgram("--headless --autoplay --levels 1 --data " + data.string() + " --save-dir " + dir.string());
    EXPECT_EQ(r.status, 1);
    // The text stops at "Scene_" because the scene in which the time runs out is not fixed by this
    // test.
    EXPECT_EQ(LastLine(r.output).rfind("dentist: autoplay: level 1 not won within 4 s of game time; stuck in Scene_", 0), 0u)
        << r.output;
    fs::remove_all(dir);
    // remove_all deletes the links themselves and does not follow them, so the shipped data stays.
    fs::remove_all(data);
}

TEST(Program, TwoAutoplayRunsWithTheSameSeedRepeatExactly) {
    fs::path dirs[2] = {FreshDir("seed_a"), FreshDir("seed_b")};
    for (const fs::path& dir : dirs) {
        // --verbose is needed for the seed line checked below, since information lines are hidden
        // otherwise.
        Result r = RunProgram("--headless --verbose --autoplay --levels 1 --seed 424242 --save-dir " + dir.string() +
                              " --screenshot " + (dir / "last.png").string());
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("Random seed: 424242"), std::string::npos) << r.output;
    }
    auto events = EventsWithoutTime(dirs[0]);
    // Two empty lists would be equal as well, so the run must first be shown to have sent
    // something. The size check on the screenshot does the same for a missing file, which reads as
    // empty.
    EXPECT_FALSE(events.empty());
    EXPECT_EQ(events, EventsWithoutTime(dirs[1]));
    std::string shot = FileBytes(dirs[0] / "last.png");
    EXPECT_GT(shot.size(), 1000u);
    // Compared inside EXPECT_TRUE, so that a mismatch prints the short message and not the bytes
    // of both images.
    EXPECT_TRUE(shot == FileBytes(dirs[1] / "last.png")) << "the final screenshots differ";
    for (const fs::path& dir : dirs) fs::remove_all(dir);
}

// One start line names the version, the save folder and the language; information lines show
// only with --verbose; the language follows --lang in any case or region, else the system's.
TEST(Program, StartLineLanguageChoiceAndVerbosity) {
    struct Case {
        const char* env;
        const char* args;
        const char* language;
        bool warnsOfLanguage;
        bool infoLines;
    };
    // Japanese is not among the offered languages and falls back to English without a warning,
    // because the system asked for it and not the player. The unknown --lang xx also ends in
    // English, but with a warning.
    const Case cases[] = {
        {"LANG=C", "", "en", false, false},
        {"LANG=fr_FR.UTF-8", "", "fr", false, false},
        {"LANG=ja_JP.UTF-8", "", "en", false, false},
        {"LANG=fr_FR.UTF-8", "--lang ES-es", "es", false, false},
        {"LANG=C", "--lang xx", "en", true, false},
        {"LANG=C", "--verbose", "en", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.env) + " " + c.args);
        fs::path dir = FreshDir("start");
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed; otherwise the
        // settings of the machine running the test would decide the language.
        Result r = RunCommand(std::string("env -u LC_ALL -u LC_MESSAGES ") + c.env + " " + DENTIST_BINARY +
                              " --headless --frames 5 " + c.args + " --save-dir " + dir.string());
        const std::string& out = r.output;
        ASSERT_EQ(r.status, 0) << out;
        EXPECT_NE(out.find("dentist 0.1.0: saving in " + dir.string() + ", language " + c.language + "\n"),
                  std::string::npos)
            << out;
        std::size_t warning = out.find("--lang xx: no such language; the game offers de, en, es, fr");
        EXPECT_EQ(warning != std::string::npos, c.warnsOfLanguage) << out;
        if (warning != std::string::npos) {
            // "no such language" begins 11 characters into the warning, so a search from 20 skips
            // this occurrence and finds a repeated one.
            EXPECT_EQ(out.find("no such language", warning + 20), std::string::npos);
        }
        EXPECT_EQ(out.find("[info] Save:") != std::string::npos, c.infoLines) << out;
        fs::remove_all(dir);
    }
    fs::path dir = FreshDir("forever");
    // Without --frames or --seconds the program has no end of its own, so timeout stops it after
    // one second. The status is not checked, as timeout reports its own.
    Result forever = RunCommand("timeout 1 " + std::string(DENTIST_BINARY) + " --headless --save-dir " + dir.string());
    EXPECT_NE(forever.output.find("runs until interrupted"), std::string::npos) << forever.output;
    fs::remove_all(dir);
}

// A kill (SIGTERM) ends the run between frames through the normal shutdown, which saves.
TEST(Program, ATerminationSignalShutsDownNormally) {
    fs::path dir = FreshDir("term");
    // With --preserve-status timeout passes on the program's status instead of its own 124, so 0
    // means that the program handled the signal and returned normally.
    Result r = RunCommand("timeout --preserve-status -s TERM 1 " + std::string(DENTIST_BINARY) +
                          " --headless --save-dir " + dir.string());
    EXPECT_EQ(r.status, 0) << r.output;
    // Reading the record also proves that the store was written: without the file the parse would
    // throw and fail the test.
    EXPECT_TRUE(SavedValue(dir, "gdpr").is_boolean());
    fs::remove_all(dir);
}

// A FIFO in place of the analytics file (opening it for writing would wait for a reader forever)
// is one warning and the game plays on; a termination signal ends such a run normally too.
TEST(Program, AnAnalyticsFileThatIsNotARegularFileNeitherBlocksNorKeepsTheGameFromEnding) {
    fs::path dir = FreshDir("fifo");
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo((dir / "analytics.jsonl").c_str(), 0600), 0);
    // The 60-second KILL keeps a blocked run from hanging the whole test; it would show as a
    // status other than 0.
    Result played = RunCommand("timeout -s KILL 60 " + std::string(DENTIST_BINARY) +
                               " --headless --autoplay --levels 1 --save-dir " + dir.string());
    EXPECT_EQ(played.status, 0) << played.output;
    std::size_t warning = played.output.find("[warning] Analytics");
    ASSERT_NE(warning, std::string::npos) << played.output;
    EXPECT_EQ(played.output.find("[warning] Analytics", warning + 1), std::string::npos) << played.output;
    EXPECT_NE(played.output.find("not a regular file"), std::string::npos) << played.output;
    EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 2);

    // The FIFO is still in the folder. TERM comes after one second, and -k 30 adds a KILL if the
    // program has not ended 30 seconds later.
    Result terminated = RunCommand("timeout -k 30 --preserve-status -s TERM 1 " + std::string(DENTIST_BINARY) +
                                   " --headless --autoplay --save-dir " + dir.string());
    EXPECT_EQ(terminated.status, 0) << terminated.output;
    // The first run left 2 in this save, so a higher count shows that the second one played on and
    // saved before it ended.
    EXPECT_GT(SavedValue(dir, "playedGamesCount").get<int>(), 2);
    fs::remove_all(dir);
}

// Closed standard error: the game keeps playing and saving instead of dying of SIGPIPE.
TEST(Program, AClosedStandardErrorDoesNotEndTheGame) {
    fs::path dir = FreshDir("pipe");
    fs::create_directories(dir);
    const fs::path status = dir / "status";
    // head leaves after one byte and closes the pipe, so later writes by the program meet a closed
    // reader. The pipeline's own status is that of head, so the program's is written to a file
    // inside the braces. Death by SIGPIPE would show there as 141.
    Result r = RunCommand("{ " + std::string(DENTIST_BINARY) + " --headless --autoplay --levels 1 --verbose --save-dir " +
                          dir.string() + " 2>&1; echo $? > " + status.string() + "; } | head -c 1");
    std::ifstream in(status);
    // Stays -1 if the status file is missing, so that case cannot pass as success.
    int exitStatus = -1;
    in >> exitStatus;
    EXPECT_EQ(exitStatus, 0) << r.output;
    EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 2);
    fs::remove_all(dir);
}

// The default save folder follows the XDG rule: an empty or relative XDG_DATA_HOME is ignored.
TEST(Program, TheDefaultSaveFolderIgnoresAnEmptyOrRelativeXdgDataHome) {
    for (const char* xdg : {"", "relative"}) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + xdg);
        fs::path home = FreshDir("xdg");
        fs::create_directories(home);
        // HOME is the fresh folder, which keeps the run away from the real save. The run also
        // starts in it, so a relative path taken literally would create the "relative" folder
        // looked for below.
        Result r = RunCommand("cd " + home.string() + " && XDG_DATA_HOME='" + xdg + "' HOME=" + home.string() + " " +
                              std::string(DENTIST_BINARY) + " --headless --frames 3");
        EXPECT_EQ(r.status, 0) << r.output;
        EXPECT_TRUE(fs::is_regular_file(home / ".local/share/TinyTeethStudio/dentist/prefs.json")) << r.output;
        EXPECT_FALSE(fs::exists(home / "relative"));
        fs::remove_all(home);
    }
}

TEST(Program, BadCommandLinesFailWithAReason) {
    // nan and inf are valid floating-point texts to the standard parsers, so they need a refusal
    // of their own; without one, a run length of inf would never be reached.
    for (const char* args : {"--frames", "--frames -3", "--bogus", "--seconds abc", "--seconds nan", "--seconds inf",
                             "--screenshot-every inf", "--levels 2", "--level ../x"}) {
        Result r = RunProgram(args);
        EXPECT_EQ(r.status, 2) << args;
        // The reason must open the output, with nothing printed before it.
        EXPECT_EQ(r.output.rfind("dentist: ", 0), 0u) << r.output;
    }
    EXPECT_EQ(RunProgram("--version").output, "dentist 0.1.0\n");
}

}  // namespace
