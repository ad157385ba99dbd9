/*
 * Checks the event log that analytics keeps on disk as one JSON object per line. Most tests point
 * an Analytics object at a temporary folder with Init, log events, then read the file back and
 * count the warnings captured on the way; the format tests call the formatter directly with a
 * fixed time. Together they pin down parameter order, escaping, failed writes, file permissions
 * and rotation, as well as dependency answers that arrive from Update.
 */
#include "engine/services/analytics.h"

#include "log_capture.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::Analytics;
using engine::AnalyticsParameters;
namespace fs = std::filesystem;

// The save folder is named here but not created, so a test either makes it or leaves that to
// Analytics. `temp` must be declared before `directory`, which is initialised from it.
class AnalyticsTest : public ::testing::Test {
protected:
    // A missing file gives an empty list, not a failure.
    std::vector<std::string> Lines() const {
        std::ifstream in(directory / "analytics.jsonl");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    int Warnings() const { return static_cast<int>(log.Lines(engine::LogLevel::Warning).size()); }

    engine::test::TempDir temp;
    const fs::path directory = temp.Path() / "save";
    engine::test::LogCapture log;
};

// Milliseconds since the epoch on the system clock, the unit of an event's "time", so readings
// taken before and after a call bracket it.
std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST_F(AnalyticsTest, AppendsOneLinePerEventWithParametersInLoggedOrder) {
    Analytics analytics;
    analytics.Init("com.studio.dentist", directory);
    std::int64_t before = NowMs();
    ASSERT_TRUE(analytics.LogEvent("level_start", {{"level_number", std::int64_t{4}},
                                                   {"level_name", std::string("Brushing")},
                                                   {"level_count", std::int64_t{1}}}));
    ASSERT_TRUE(analytics.LogEvent("level_start"));
    std::int64_t after = NowMs();

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    // The ordered parser is needed here: plain nlohmann::json sorts its keys and would put
    // level_count first whatever the file says.
    auto first = nlohmann::ordered_json::parse(lines[0]);
    std::vector<std::string> keys, parameterNames;
    for (const auto& item : first.items()) keys.push_back(item.key());
    for (const auto& item : first["parameters"].items()) parameterNames.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"event", "parameters", "time"}));
    EXPECT_EQ(parameterNames, (std::vector<std::string>{"level_number", "level_name", "level_count"}));
    EXPECT_EQ(first["event"], "level_start");
    EXPECT_EQ(first["parameters"]["level_number"], 4);
    EXPECT_EQ(first["parameters"]["level_name"], "Brushing");
    ASSERT_TRUE(first["time"].is_number_integer());
    EXPECT_GE(first["time"].get<std::int64_t>(), before);
    EXPECT_LE(first["time"].get<std::int64_t>(), after);
    // An event without parameters still carries an empty object, so readers find the key on such
    // lines too.
    EXPECT_EQ(nlohmann::json::parse(lines[1])["parameters"], nlohmann::json::object());
    EXPECT_EQ(Warnings(), 0);
}

TEST(AnalyticsFormat, KeepsTheOrderAndTheFullIntegerRange) {
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    // The names are deliberately out of alphabetical order, and the values are the ends of the
    // 64-bit range. Passing through a double would turn 9223372036854775807 into
    // 9223372036854775808.
    EXPECT_EQ(Analytics::FormatEvent("e", {{"z", max}, {"a", min}, {"m", std::int64_t{0}}}, 1700000000123),
              R"({"event":"e","parameters":{"z":9223372036854775807,"a":-9223372036854775808,"m":0},)"
              R"("time":1700000000123})");
}

TEST(AnalyticsFormat, EscapesTextAndStaysOneLine) {
    const std::string tricky = "say \"hi\"\\ \n\t\x01 caf\xc3\xa9 \xe6\x97\xa5";
    std::string line = Analytics::FormatEvent("quote\"d", {{"text", tricky}}, 0);
    // A raw line break inside the text would split one event over two lines of the file.
    EXPECT_EQ(line.find('\n'), std::string::npos);
    auto parsed = nlohmann::json::parse(line);
    EXPECT_EQ(parsed["event"], "quote\"d");
    EXPECT_EQ(parsed["parameters"]["text"], tricky);

    // Bytes that are not UTF-8 are replaced, not thrown on.
    auto replaced = nlohmann::json::parse(Analytics::FormatEvent("e", {{"bad", std::string("a\xff")}}, 0));
    // The byte 0xFF cannot occur in UTF-8; it comes back as U+FFFD, whose three bytes are EF BF
    // BD.
    EXPECT_EQ(replaced["parameters"]["bad"], "a\xef\xbf\xbd");
}

TEST_F(AnalyticsTest, AnswersTheDependencyCheckFromUpdateOnly) {
    Analytics analytics;
    std::vector<std::pair<engine::DependencyStatus, std::string>> answers;
    auto record = [&](engine::DependencyStatus status, const std::string& id) { answers.emplace_back(status, id); };

    analytics.CheckDependencies(record);
    analytics.Update();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].first, engine::DependencyStatus::Unavailable);

    analytics.Init("com.studio.dentist", directory);
    // Asks again while the answers are being given, so the pending requests must tolerate an
    // addition during Update. The new request waits for the next Update instead of being answered
    // in the same one.
    analytics.CheckDependencies([&](engine::DependencyStatus status, const std::string& id) {
        record(status, id);
        analytics.CheckDependencies(record);  // asked again from the answer: answered next Update
    });
    // Asking has not called back yet; the answer comes from the Update below.
    EXPECT_EQ(answers.size(), 1u);
    analytics.Update();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].first, engine::DependencyStatus::Available);
    EXPECT_EQ(answers[1].second, "com.studio.dentist");
    analytics.Update();
    EXPECT_EQ(answers.size(), 3u);
    // Each request is answered once, so a further Update adds nothing.
    analytics.Update();
    EXPECT_EQ(answers.size(), 3u);
}

TEST_F(AnalyticsTest, AFailingWriteWarnsOnceAndRecovers) {
    fs::create_directories(directory);
    // A plain file stands where a folder is needed, so the event file cannot be created beneath
    // it.
    std::ofstream(directory / "file") << "not a directory";
    Analytics analytics;
    analytics.Init("id", directory / "file");
    EXPECT_FALSE(analytics.LogEvent("a"));
    EXPECT_FALSE(analytics.LogEvent("b"));
    EXPECT_EQ(Warnings(), 1);

    analytics.Init("id", directory);
    EXPECT_TRUE(analytics.LogEvent("c"));
    analytics.Init("id", directory / "file");
    EXPECT_FALSE(analytics.LogEvent("d"));
    // The successful write in between ends the silence: the next failure warns again, which makes
    // two warnings for three failed events.
    EXPECT_EQ(Warnings(), 2);
    EXPECT_EQ(Lines().size(), 1u);
}

// A FIFO or a directory in the file's place is refused at once (opening a FIFO for writing
// would wait for a reader forever): one warning, and the game goes on.
TEST_F(AnalyticsTest, ANonRegularFileIsRefusedWithoutBlocking) {
    for (bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "fifo" : "directory");
        // Both passes use the same path, so what the first one left there has to go.
        fs::remove_all(directory);
        fs::create_directories(directory);
        const fs::path file = directory / "analytics.jsonl";
        if (fifo) ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        else fs::create_directory(file);
        // Drops the warning of the previous pass, as the count below expects exactly one.
        log.Clear();
        Analytics analytics;
        analytics.Init("id", directory);
        EXPECT_FALSE(analytics.LogEvent("level_start"));
        EXPECT_FALSE(analytics.LogEvent("level_start"));
        ASSERT_EQ(Warnings(), 1);
        EXPECT_NE(log.Lines(engine::LogLevel::Warning)[0].find("not a regular file"), std::string::npos);
        // The refused entry is left as it was, neither replaced nor removed.
        EXPECT_EQ(fs::status(file).type(), fifo ? fs::file_type::fifo : fs::file_type::directory);
    }
}

}  // namespace

namespace {

// The event file and the folder the game makes for it are the user's alone, and the file is
// rotated at its size bound so that a long-lived install does not fill the disk.
TEST_F(AnalyticsTest, TheFileIsPrivateAndRotatedAtItsBound) {
    Analytics analytics;
    analytics.Init("app", directory);
    ASSERT_TRUE(analytics.LogEvent("first"));
    // The whole mode is compared, so any right for the group or for others fails the test.
    EXPECT_EQ(fs::status(directory).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(analytics.FilePath()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    const std::string padding(1000, 'x');
    // Stops with less than 1100 bytes left below the bound. A filler line takes about 1064 bytes
    // and the "after" line about 55, so the two cannot both fit and one of them forces the
    // rotation.
    while (fs::file_size(analytics.FilePath()) + 1100 <= Analytics::kMaxFileBytes)
        ASSERT_TRUE(analytics.LogEvent("filler", {{"pad", padding}}));
    ASSERT_TRUE(analytics.LogEvent("filler", {{"pad", padding}}));
    ASSERT_TRUE(analytics.LogEvent("after"));
    fs::path older = analytics.FilePath();
    // += appends to the file name itself, where / would name an entry inside it.
    older += ".1";
    ASSERT_TRUE(fs::exists(older));
    EXPECT_LE(fs::file_size(older), Analytics::kMaxFileBytes);
    // The new file holds at most the last filler and the "after" line, roughly 1120 bytes.
    EXPECT_LT(fs::file_size(analytics.FilePath()), 3000u);
    EXPECT_NE(Lines().back().find("\"after\""), std::string::npos);
}

}  // namespace
