// --record and --replay, run as a player or a tester runs them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/program_runner.h"
#include "app/recording.h"

namespace fs = std::filesystem;

namespace {

using namespace program_runner;

// Binary mode keeps newline bytes as they are. The temporary stream closes at the end of the
// statement, so the file is complete before a program run reads it.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Parsed rather than compared as text, so key order and spacing do not matter. A missing or
// malformed file throws, which fails the test.
nlohmann::json Store(const fs::path& saveDir) {
    std::ifstream in(saveDir / "prefs.json");
    return nlohmann::json::parse(in);
}

// Plays and records once, replays that file while recording again, then compares the two runs by
// frames, final picture, events and saved store.
TEST(Replay, AnAutoplayRunRepeatsToItsLastFrameEventsAndRecords) {
    fs::path dir = FreshDir("replay_autoplay");
    fs::create_directories(dir);
    const fs::path recording = dir / "run.drec";
    // Level, language and access options are given only here; the replay's command line leaves
    // them out, so it has to take them from the recording.
    Result played = RunProgram("--headless --autoplay --levels 1 --level Level_1 --lang fr --access left-hand,calm --save-dir " + (dir / "played").string() +
                               " --record " + recording.string() + " --screenshot " + (dir / "played.png").string());
    ASSERT_EQ(played.status, 0) << played.output;
    // The replay recorded again: the same frames.
    Result replayed = RunProgram("--headless --replay " + recording.string() + " --save-dir " + (dir / "replayed").string() +
                                 " --screenshot " + (dir / "replayed.png").string() + " --record " + (dir / "again.drec").string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    // Build and data are the same for both runs, so no mismatch warning is due.
    EXPECT_EQ(replayed.output.find("[warning] Replay"), std::string::npos) << replayed.output;
    std::string error;
    const auto first = app::ParseRecording(FileBytes(recording), error), again = app::ParseRecording(FileBytes(dir / "again.drec"), error);
    ASSERT_TRUE(first && again) << error;
    // Guards the comparison below: two nearly empty recordings would also be equal.
    EXPECT_GT(first->frames.size(), 600u);
    EXPECT_TRUE(first->frames == again->frames);
    EXPECT_EQ(first->header.seed, again->header.seed);

    // Equal bytes need both the drawn pixels and the PNG encoding to repeat exactly.
    EXPECT_EQ(FileBytes(dir / "played.png"), FileBytes(dir / "replayed.png"));
    const auto events = EventsWithoutTime(dir / "played");
    // Two empty event lists would match too, so a minimum is asked for first.
    EXPECT_GE(events.size(), 3u);
    EXPECT_EQ(events, EventsWithoutTime(dir / "replayed"));
    EXPECT_EQ(Store(dir / "played"), Store(dir / "replayed"));
    EXPECT_EQ(SavedValue(dir / "replayed", "playedGamesCount"), 2);
    fs::remove_all(dir);
}

// A replay starts from the recorded store, not from what the save folder holds, and never writes
// over progress kept there.
TEST(Replay, StartsFromTheRecordedStoreInAnEmptyFolder) {
    fs::path dir = FreshDir("replay_store");
    fs::create_directories(dir);
    const fs::path recording = dir / "run.drec";
    ASSERT_EQ(RunProgram("--headless --autoplay --levels 1 --save-dir " + (dir / "first").string()).status, 0);
    // The second visit, recorded: it starts where the first left off.
    Result played = RunProgram("--headless --autoplay --levels 1 --save-dir " + (dir / "first").string() + " --record " +
                               recording.string());
    ASSERT_EQ(played.status, 0) << played.output;
    Result replayed = RunProgram("--headless --replay " + recording.string() + " --save-dir " + (dir / "replayed").string());
    ASSERT_EQ(replayed.status, 0) << replayed.output;
    // The first visit leaves the count at 2 and the recorded second one takes it to 3. A replay
    // that ignored the recorded store and began afresh would end at 2.
    EXPECT_EQ(SavedValue(dir / "replayed", "playedGamesCount"), 3);
    EXPECT_EQ(Store(dir / "first"), Store(dir / "replayed"));

    // Read before the refused run, so the comparison after it shows that the existing progress was
    // left untouched.
    const std::string kept = FileBytes(dir / "first" / "prefs.json");
    Result refused = RunProgram("--headless --replay " + recording.string() + " --save-dir " + (dir / "first").string());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("is not empty"), std::string::npos) << refused.output;
    EXPECT_EQ(FileBytes(dir / "first" / "prefs.json"), kept);

    // Without a save folder the replay plays in a temporary one.
    Result temporary = RunProgram("--headless --replay " + recording.string());
    EXPECT_EQ(temporary.status, 0) << temporary.output;
    fs::remove_all(dir);
}

TEST(Replay, ARecordingThatCannotBeReplayedAsItWasIsSaid) {
    fs::path dir = FreshDir("replay_bad");
    fs::create_directories(dir);
    const fs::path good = dir / "good.drec";
    Result made = RunProgram("--headless --frames 90 --seed 3 --save-dir " + (dir / "made").string() + " --record " + good.string());
    ASSERT_EQ(made.status, 0) << made.output;
    const std::string bytes = FileBytes(good);
    std::string error;
    const auto recording = app::ParseRecording(bytes, error);
    ASSERT_TRUE(recording) << error;
    ASSERT_EQ(recording->frames.size(), 90u);
    // Alters the header of a parsed copy and encodes it again, so the result is a well-formed file
    // that differs only in that header value. The raw byte edits below do not get a fresh
    // checksum.
    auto changed = [&](auto change) {
        app::Recording r = *recording;
        change(r.header);
        return app::EncodeRecording(r);
    };
    std::string newer = bytes;
    // Offset 4 holds the format version. The stale checksum does not matter, because the version
    // is expected to be reported first.
    newer[4] = 9;

    struct Case {
        const char* name;
        std::string bytes;
        int status;
        const char* said;  // in the output
    };
    // Status 1 means the file is refused; status 0 means it is replayed with a warning. The
    // damaged case flips the lowest bit of the byte 100 from the end and keeps the length: size -
    // 100, plus 1, plus 99. The last case names the running build as 0.1.0, so it must change
    // along with the program's version.
    const Case cases[] = {
        {"truncated", bytes.substr(0, bytes.size() / 2), 1, "truncated: it ends after frame"},
        {"a newer format version", newer, 1, "recording format version 9; this build reads version 1"},
        {"damaged", bytes.substr(0, bytes.size() - 100) + char(bytes[bytes.size() - 100] ^ 1) + bytes.substr(bytes.size() - 99), 1, "damaged"},
        {"not a recording", "hello", 1, "not a recording"},
        {"other data", changed([](app::RecordingHeader& h) { h.data = "fnv1a64:0000000000000000"; }), 0,
         "made with other data (fnv1a64:0000000000000000, these are fnv1a64:"},
        {"another build", changed([](app::RecordingHeader& h) { h.build = "0.0.9"; }), 0,
         "made by build 0.0.9, this is 0.1.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = dir / "case.drec";
        WriteBytes(file, c.bytes);
        // A replay refuses a save folder that is not empty, and a case that plays leaves its saves
        // here for the next one.
        fs::remove_all(dir / "replayed");
        Result r = RunProgram("--headless --replay " + file.string() + " --save-dir " + (dir / "replayed").string());
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        if (c.status == 0) {
            std::size_t warnings = 0;
            // Searching again from one past each match counts them all; one mismatch must give
            // exactly one warning.
            for (std::size_t at = r.output.find("[warning] Replay:"); at != std::string::npos; at = r.output.find("[warning] Replay:", at + 1))
                ++warnings;
            EXPECT_EQ(warnings, 1u) << r.output;
        } else {
            // The first newline must also be the last character: in a 40-character output it is
            // found at 39. A second line would put an earlier newline in front of it.
            EXPECT_EQ(r.output.find('\n'), r.output.size() - 1) << "one line: " << r.output;
        }
    }
    fs::remove_all(dir);
}

// A window resized while it was recorded: the replay's frame takes the new size from that frame on,
// and two replays of one recording end on the same picture.
TEST(Replay, AResizedWindowIsResizedInTheReplay) {
    fs::path dir = FreshDir("replay_resize");
    fs::create_directories(dir);
    const fs::path file = dir / "run.drec";
    ASSERT_EQ(RunProgram("--headless --frames 60 --save-dir " + (dir / "made").string() + " --record " + file.string()).status, 0);
    std::string error;
    auto recording = app::ParseRecording(FileBytes(file), error);
    ASSERT_TRUE(recording) << error;
    // Index 30 is the 31st of the 60 recorded frames, so the replay starts at the original size
    // and changes midway.
    recording->frames[30].size = std::pair(640, 960);
    WriteBytes(file, app::EncodeRecording(*recording));
    for (const char* name : {"a", "b"}) {
        // With no save folder given, each replay plays in a temporary one, so the second is not
        // refused for what the first saved.
        Result r = RunProgram("--headless --replay " + file.string() + " --screenshot " + (dir / (std::string(name) + ".png")).string());
        ASSERT_EQ(r.status, 0) << r.output;
    }
    const std::string png = FileBytes(dir / "a.png");
    // The reads below reach offset 23, so a shorter file has to stop the test here.
    ASSERT_GT(png.size(), 24u);
    // PNG stores these numbers high byte first. Width 640 is the bytes 0, 0, 2, 128, giving 2 *
    // 256 + 128. Without the unsigned casts, 128 could become negative where char is signed and
    // spoil the upper bits.
    auto be32 = [&png](std::size_t at) {
        return (static_cast<unsigned char>(png[at]) << 24) | (static_cast<unsigned char>(png[at + 1]) << 16) |
               (static_cast<unsigned char>(png[at + 2]) << 8) | static_cast<unsigned char>(png[at + 3]);
    };
    // The picture is saved at the end of the replay, so this size also shows that the change made
    // at frame 30 lasted.
    EXPECT_EQ(be32(16), 640u);  // the PNG header's width and height
    EXPECT_EQ(be32(20), 960u);
    EXPECT_EQ(png, FileBytes(dir / "b.png"));
    fs::remove_all(dir);
}

// Asked for what cannot be done, the program says so before it plays a frame.
TEST(Replay, WhatCannotBeDoneIsSaidBeforeTheRun) {
    struct Case {
        const char* args;
        int status;
        const char* said;
    };
    // Status 2 marks options that contradict each other, status 1 a file that cannot be used. The
    // first case expects the conflict to be named although x.drec is never created, so options are
    // checked before the file is opened.
    const Case cases[] = {
        {"--headless --replay x.drec --seed 4", 2, "--replay takes what --seed sets from the recording"},
        {"--headless --replay /nonexistent/x.drec", 1, "--replay /nonexistent/x.drec: "},
        {"--headless --frames 5 --record /nonexistent/folder/x.drec", 1, "--record: cannot write /nonexistent/folder/x.drec"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Result r = RunProgram(c.args);
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
}

}  // namespace
