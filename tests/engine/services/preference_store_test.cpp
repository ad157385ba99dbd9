/*
 * Checks PreferenceStore through the files it leaves on disk and what a newly opened store reads
 * back. Most tests share a fixture with a temporary folder, a log capture and Reopen, which stands
 * for a restart. Values, change tracking and the file format come first. Then follow the kinds of
 * damage, which are treated differently: a file that is no store document is renamed, a bad entry
 * is dropped alone, and an unreadable file is left in place. The last tests make saving itself
 * fail and check that the values survive in memory until a later flush succeeds.
 */
#include "engine/services/preference_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "engine/services/log_capture.h"
#include "engine/services/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Binary mode keeps the bytes exact, which the comparisons with damaged text rely on. A file that
// cannot be opened reads as an empty string.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Finds the renamed files by prefix: rfind with position 0 can match at the start of the name
// alone. The directory order is unspecified, so a test with several such files must not rely on
// it.
std::vector<fs::path> AsideFiles(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.corrupt-", 0) == 0) found.push_back(e.path());
    return found;
}

class PreferenceStoreTest : public ::testing::Test {
protected:
    fs::path File() const { return dir_.Path() / "prefs.json"; }

    // Opens a fresh store on the directory, as the next run of the game would.
    PreferenceStore Reopen() {
        PreferenceStore store;
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(store.Open(dir_.Path()));
        return store;
    }

    // The unusable file was renamed beside itself with a warning naming both paths, the store
    // started empty, and it saves a fresh file.
    void ExpectMovedAside(PreferenceStore& store) {
        std::vector<fs::path> aside = AsideFiles(dir_.Path());
        ASSERT_EQ(aside.size(), 1u);
        std::vector<std::string> warnings = log_.Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        // The renamed path begins with the same text and goes on with ".corrupt-", so the trailing
        // space makes this match the original path alone.
        EXPECT_THAT(warnings[0], HasSubstr(File().string() + " "));
        EXPECT_THAT(warnings[0], HasSubstr(aside[0].string()));
        EXPECT_FALSE(fs::exists(File()));
        EXPECT_FALSE(store.HasKey("level"));
        // The store is empty but counts as changed, since there is no longer a file that matches
        // it.
        EXPECT_TRUE(store.IsDirty());

        store.SetInt("level", 4);
        ASSERT_TRUE(store.Flush());
        // Drops the warning about the rename, so the last check sees just what the reopening logs.
        log_.Clear();
        EXPECT_EQ(Reopen().GetInt("level"), 4);
        EXPECT_THAT(log_.Lines(LogLevel::Warning), IsEmpty());
    }

    TempDir dir_;
    // Lives as long as the fixture, so counts cover everything logged since the test began or
    // since the last Clear.
    LogCapture log_;
};

TEST_F(PreferenceStoreTest, RoundTripsEveryType) {
    // The strings cover the empty one, quotes, escapes and multi-byte characters; the ints include
    // both ends of the range. "whole" is a float without a fraction: if it came back as an int,
    // GetFloat would give the default and the test would fail.
    const std::vector<std::pair<std::string, PreferenceStore::Value>> values = {
        {"empty", std::string()},
        {"text", std::string("{\"m_Version\":\"0.1.0\",\"m_Value\":\"L\\u00e9o \\\"B\\\"\"}\n\t")},
        {"unicode", std::string("caf\xc3\xa9 \xf0\x9f\xa6\xb7")},
        {"zero", 0},
        {"min", INT_MIN},
        {"max", INT_MAX},
        {"tenth", 0.1f},
        {"negative", -2.5f},
        {"tiny", 1e-30f},
        {"huge", FLT_MAX},
        {"whole", 3.0f},
    };
    {
        // The inner scope destroys this store before the next one opens, so the values compared
        // below come from the file.
        PreferenceStore store = Reopen();
        for (const auto& [key, value] : values) {
            if (auto* s = std::get_if<std::string>(&value)) store.SetString(key, *s);
            else if (auto* i = std::get_if<int>(&value)) store.SetInt(key, *i);
            else store.SetFloat(key, std::get<float>(value));
        }
        ASSERT_TRUE(store.Flush());
    }
    PreferenceStore store = Reopen();
    // The defaults passed here ("default", 7 and 7.0) are not in the table, so a lost or retyped
    // entry cannot pass unnoticed.
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        if (auto* s = std::get_if<std::string>(&value)) {
            EXPECT_EQ(store.GetString(key, "default"), *s);
        } else if (auto* i = std::get_if<int>(&value)) {
            EXPECT_EQ(store.GetInt(key, 7), *i);
        } else {
            EXPECT_EQ(store.GetFloat(key, 7.0f), std::get<float>(value));
        }
    }
    // Loading and reading do not count as changes.
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(PreferenceStoreTest, GetOfAnotherTypeOrMissingKeyGivesTheDefault) {
    PreferenceStore store = Reopen();
    store.SetString("s", "x");
    store.SetInt("i", 5);
    store.SetFloat("f", 0.5f);
    EXPECT_EQ(store.GetInt("s", 7), 7);
    EXPECT_EQ(store.GetFloat("s", 1.5f), 1.5f);
    // There is no conversion between numbers either: the int 5 read as a float gives the default
    // 1.5, not 5.0.
    EXPECT_EQ(store.GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    // Without an explicit default, a mismatch gives 0 or the empty string.
    EXPECT_EQ(store.GetInt("f"), 0);
    EXPECT_EQ(store.GetString("f"), "");
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_TRUE(store.HasKey("s") && store.HasKey("i") && store.HasKey("f"));
    EXPECT_FALSE(store.HasKey("missing"));
    // Storing under another type replaces the entry.
    store.SetInt("s", 9);
    EXPECT_EQ(store.GetInt("s"), 9);
    EXPECT_EQ(store.GetString("s", "d"), "d");
}

TEST_F(PreferenceStoreTest, OnlyChangesMakeTheStoreDirtyAndDeletionsPersist) {
    PreferenceStore store = Reopen();
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetFloat("c", 2.0f);
    EXPECT_TRUE(store.IsDirty());
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());

    // Storing equal values again and deleting an absent key leave the store clean.
    store.SetInt("a", 1);
    store.SetString("b", "x");
    store.SetFloat("c", 2.0f);
    store.DeleteKey("missing");
    EXPECT_FALSE(store.IsDirty());
    // The number is the same, but the type is part of the entry, so int 1 to float 1.0 is a
    // change.
    store.SetFloat("a", 1.0f);
    EXPECT_TRUE(store.IsDirty());
    store.DeleteKey("b");
    ASSERT_TRUE(store.Flush());

    PreferenceStore reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("b"));
    EXPECT_EQ(reopened.GetFloat("a"), 1.0f);
    // Clears the entries in memory; the file follows at the flush, which is why the checks after
    // it open new stores.
    reopened.DeleteAll();
    EXPECT_TRUE(reopened.IsDirty());
    ASSERT_TRUE(reopened.Flush());
    EXPECT_FALSE(Reopen().HasKey("a"));
    EXPECT_FALSE(Reopen().HasKey("c"));
}

// JSON has no notation for NaN or infinity. Both calls are refused with an error each, and the
// earlier 0.5 stays.
TEST_F(PreferenceStoreTest, RefusesNonFiniteFloats) {
    PreferenceStore store = Reopen();
    store.SetFloat("volume", 0.5f);
    store.SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("volume", std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetFloat("volume"), 0.5f);
    EXPECT_EQ(log_.Lines(LogLevel::Error).size(), 2u);
}

TEST_F(PreferenceStoreTest, WritesTheDocumentedFormat) {
    PreferenceStore store = Reopen();
    store.SetString("name", "Bo \"the\" Bear");
    store.SetFloat("volume", 0.5f);
    store.SetFloat("scale", 2.0f);
    store.SetInt("coins", -12);
    ASSERT_TRUE(store.Flush());
    // Entries are written in key order, not in the order they were set. The float 2 is written as
    // 2.0, and the text ends with a newline.
    EXPECT_EQ(ReadText(File()), R"({
  "entries": {
    "coins": {
      "type": "int",
      "value": -12
    },
    "name": {
      "type": "string",
      "value": "Bo \"the\" Bear"
    },
    "scale": {
      "type": "float",
      "value": 2.0
    },
    "volume": {
      "type": "float",
      "value": 0.5
    }
  }
}
)");
}

TEST_F(PreferenceStoreTest, FileIsUserOnlyAndNoTemporaryIsLeft) {
    // A leftover temporary file with wider permissions must neither block the save nor pass its
    // mode 0644 on to the new file.
    WriteText(dir_.Path() / "prefs.json.tmp", "stale from a crash");
    chmod((dir_.Path() / "prefs.json.tmp").c_str(), 0644);
    PreferenceStore store = Reopen();
    // The first round creates the store file, the second replaces an existing one; the mode must
    // be right both times.
    for (int round = 1; round <= 2; ++round) {
        store.SetInt("round", round);
        ASSERT_TRUE(store.Flush());
        struct stat info {};
        ASSERT_EQ(stat(File().c_str(), &info), 0);
        // The mask drops the file type bits and leaves the permissions: read and write for the
        // owner, nothing for others.
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        EXPECT_FALSE(fs::exists(dir_.Path() / "prefs.json.tmp"));
    }
    // Folders the store makes are the user's alone; one that exists keeps its mode.
    PreferenceStore nested;
    // Neither level exists yet, so Open has to create two folders.
    ASSERT_TRUE(nested.Open(dir_.Path() / "made" / "save"));
    for (const fs::path& made : {dir_.Path() / "made", dir_.Path() / "made" / "save"})
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
}

TEST(PreferenceStoreParse, AcceptsWholeAndFractionalNumbersAndIgnoresUnknownMembers) {
    struct Case {
        const char* text;
        PreferenceStore::Entries expected;
    };
    // A float may be written as a whole number: 18446744073709551615 is 2^64 - 1, too big for a
    // signed 64-bit integer, and becomes the nearest float. -2147483648 is the lowest int. The
    // last case has an unknown member beside "entries" and another inside an entry.
    const Case cases[] = {
        {R"({"entries": {}})", {}},
        {R"({"entries": {"f": {"type": "float", "value": 2}}})", {{"f", 2.0f}}},
        {R"({"entries": {"f": {"type": "float", "value": -0.25}}})", {{"f", -0.25f}}},
        {R"({"entries": {"f": {"type": "float", "value": 1e3}}})", {{"f", 1000.0f}}},
        {R"({"entries": {"f": {"type": "float", "value": 18446744073709551615}}})", {{"f", 1.8446744e19f}}},
        {R"({"entries": {"i": {"type": "int", "value": -2147483648}}})", {{"i", INT_MIN}}},
        {R"({"entries": {"s": {"type": "string", "value": "\u00e9"}}})", {{"s", std::string("\xc3\xa9")}}},
        {R"({"later": 1, "entries": {"s": {"type": "string", "value": "", "note": true}}})", {{"s", std::string()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        std::optional<PreferenceStore::Entries> entries = PreferenceStore::Parse(c.text, &error);
        ASSERT_TRUE(entries) << error;
        EXPECT_EQ(*entries, c.expected);
    }
}

TEST_F(PreferenceStoreTest, MovesAFileThatIsNoStoreDocumentAsideAndStartsEmpty) {
    // In turn: empty text, no JSON, one closing brace short, an array as root, "entries" as an
    // array, no "entries" at all, and a string holding the byte 0xFF, which cannot occur in UTF-8.
    const char* broken[] = {
        "",
        "not json",
        R"({"entries": {"level": {"type": "int", "value": 3}})",
        "[]",
        R"({"entries": []})",
        R"({"other": {}})",
        "{\"entries\": {\"k\": {\"type\": \"string\", \"value\": \"\xff\"}}}",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // Clears the files of the case before, because the checks expect exactly one renamed file
        // and no earlier save to fall back on.
        fs::remove_all(dir_.Path());
        log_.Clear();
        fs::create_directory(dir_.Path());
        WriteText(File(), text);
        PreferenceStore store = Reopen();
        ExpectMovedAside(store);
        ASSERT_EQ(AsideFiles(dir_.Path()).size(), 1u);
        // The renamed file still has its bytes unchanged, even after the new store has saved and
        // been reopened.
        EXPECT_EQ(ReadText(AsideFiles(dir_.Path())[0]), text);
    }
}

// One damaged byte of the store file costs at most the last save: the previous generation, kept
// by every write, is loaded with one warning, and the damaged file is kept aside.
TEST_F(PreferenceStoreTest, ADamagedFileLoadsThePreviousGeneration) {
    // '{' is 0x7B; with its lowest bit flipped it is 0x7A, the letter z, so the text no longer
    // parses.
    const auto flipBit = [](std::string& text) { text[0] ^= 0x01; };  // the opening brace
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // Each change spoils the whole document, not one entry. 0xC3 opens a two-byte UTF-8 sequence
    // that 0x28 cannot continue. 1e400 is beyond the range of a double, so the number itself
    // cannot be parsed, unlike the 1e30 in OneBadEntryResetsOnlyThatEntry. The last case removes
    // the opening quote of a key.
    const Case cases[] = {
        {"bit flip", flipBit},
        {"bad UTF-8", [](std::string& t) { t.replace(t.find("m_Value"), 1, "\xC3\x28"); }},
        {"overflowing number", [](std::string& t) { t.replace(t.find("13"), 2, "1e400"); }},
        {"broken quote", [](std::string& t) { t.erase(t.find("\"playedGamesCount\""), 1); }},
    };
    const std::string consent = R"({"m_Version":"0.1.0","m_Value":true})";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.Path());
        log_.Clear();
        {
            PreferenceStore store = Reopen();
            store.SetString("gdpr", consent);
            store.SetInt("playedGamesCount", 12);
            store.SetInt("TestLevelCounter", 1);
            // Two flushes are needed: the generation with 12 becomes the previous one when the
            // generation with 13 is written.
            ASSERT_TRUE(store.Flush());
            store.SetInt("playedGamesCount", 13);  // the last save, which the damage costs
            ASSERT_TRUE(store.Flush());
        }
        std::string text = ReadText(File());
        c.damage(text);
        WriteText(File(), text);

        PreferenceStore store = Reopen();
        EXPECT_EQ(store.GetString("gdpr"), consent);
        // The other two entries are the same in both generations, so this count alone tells which
        // one was loaded: 12 is the previous, 13 the damaged.
        EXPECT_EQ(store.GetInt("playedGamesCount"), 12);
        EXPECT_EQ(store.GetInt("TestLevelCounter"), 1);
        std::vector<std::string> warnings = log_.Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("the previous save"));
        ASSERT_EQ(AsideFiles(dir_.Path()).size(), 1u);
        EXPECT_EQ(ReadText(AsideFiles(dir_.Path())[0]), text);

        // The next save writes a whole file again, and the good copy is not lost on the way.
        store.SetInt("playedGamesCount", 14);
        ASSERT_TRUE(store.Flush());
        EXPECT_EQ(Reopen().GetInt("playedGamesCount"), 14);
        // += extends the file name without a separator, giving prefs.json.prev. It still holds the
        // generation with 12, so the save after the recovery did not put the damaged text in its
        // place.
        EXPECT_THAT(ReadText(fs::path(File()) += ".prev"), HasSubstr("12"));
    }
}

// One entry that cannot be read starts from its default; every other entry, the file itself and
// the original text are kept.
TEST_F(PreferenceStoreTest, OneBadEntryResetsOnlyThatEntry) {
    // These are valid JSON but no usable entry: no object, a missing member, an unknown type, or a
    // value that does not fit its type. 2147483648 is one more than the largest int, and 1e39
    // exceeds the largest float, about 3.4e38.
    const char* badEntries[] = {
        R"(5)",
        R"({"type": "int"})",
        R"({"value": 1})",
        R"({"type": "bool", "value": true})",
        R"({"type": "int", "value": 1.5})",
        R"({"type": "int", "value": 1e30})",
        R"({"type": "int", "value": 2147483648})",
        R"({"type": "int", "value": "1"})",
        R"({"type": "float", "value": "0.5"})",
        R"({"type": "float", "value": 1e39})",
        R"({"type": "string", "value": 5})",
    };
    for (const char* bad : badEntries) {
        SCOPED_TRACE(bad);
        fs::remove_all(dir_.Path());
        log_.Clear();
        fs::create_directory(dir_.Path());
        // The bad entry stands between good ones, so the check of "playedGamesCount" shows that
        // reading went on after it.
        std::string text = std::string(R"({"entries": {"gdpr": {"type": "string", "value": "{\"m_Value\":true}"},)") +
                           R"("later": {"type": "float", "value": 0.5}, "k": )" + bad +
                           R"(, "playedGamesCount": {"type": "int", "value": 12}}})";
        WriteText(File(), text);
        PreferenceStore store = Reopen();
        EXPECT_EQ(store.GetString("gdpr"), "{\"m_Value\":true}");
        EXPECT_EQ(store.GetInt("playedGamesCount"), 12);
        EXPECT_EQ(store.GetFloat("later"), 0.5f);
        EXPECT_FALSE(store.HasKey("k"));
        EXPECT_EQ(store.GetInt("k", 7), 7);
        // Dropping the entry is not a change, so a flush is not called for and the file keeps its
        // text until something is set.
        EXPECT_FALSE(store.IsDirty());

        std::vector<std::string> warnings = log_.Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("\"k\""));
        EXPECT_EQ(ReadText(File()), text);
        // Here the aside file is a copy and the original stays in place, whereas a file that is no
        // document is renamed.
        ASSERT_EQ(AsideFiles(dir_.Path()).size(), 1u);
        EXPECT_EQ(ReadText(AsideFiles(dir_.Path())[0]), text);
    }
}

TEST_F(PreferenceStoreTest, BadEntriesAreNamedInKeyOrderWhateverTheFileOrder) {
    // "zebra" precedes "apple" in the file, but the warnings come in alphabetical order, one per
    // bad entry.
    WriteText(File(), R"({"entries": {"zebra": 5, "level": {"type": "int", "value": 3}, "apple": {"value": 1}}})");
    PreferenceStore store = Reopen();
    EXPECT_EQ(store.GetInt("level"), 3);
    std::vector<std::string> warnings = log_.Lines(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_THAT(warnings[0], HasSubstr("\"apple\""));
    EXPECT_THAT(warnings[1], HasSubstr("\"zebra\""));
}

// A file that exists but cannot be read is not corrupt: it stays as it is and nothing writes over
// it, while the run goes on from defaults in memory.
TEST_F(PreferenceStoreTest, LeavesAnUnreadableFileUntouched) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
    };
    // A directory cannot be read as a file. Opening a fifo for reading normally waits for a
    // writer, so a store that simply opened it would hang here.
    const Case cases[] = {
        {"directory", [](const fs::path& f) { fs::create_directory(f); }},
        {"fifo", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); }},
        {"no read permission",
         [](const fs::path& f) {
             WriteText(f, R"({"entries": {}})");
             fs::permissions(f, fs::perms::none);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.Path());
        log_.Clear();
        fs::create_directory(dir_.Path());
        c.make(File());
        if (std::string(c.name) == "no read permission" && ::geteuid() == 0) continue;  // root reads anyway
        // Looks at the directory entry without opening it, which would block on the fifo. The type
        // is compared again after the failed flushes, to show that nothing was put in its place.
        auto type = fs::symlink_status(File()).type();

        // Open still reports success here, as Reopen expects it to; the trouble shows in the
        // warning, in Flush and in SaveProblem.
        PreferenceStore store = Reopen();
        ASSERT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
        EXPECT_THAT(log_.Lines(LogLevel::Warning)[0], HasSubstr(File().string()));
        store.SetInt("level", 3);
        EXPECT_EQ(store.GetInt("level"), 3);
        // Both flushes fail without a further warning: the one from opening remains the only one.
        EXPECT_FALSE(store.Flush());
        EXPECT_FALSE(store.Flush());
        EXPECT_THAT(store.SaveProblem(), HasSubstr(File().string()));
        EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
        EXPECT_EQ(fs::symlink_status(File()).type(), type);
        EXPECT_TRUE(AsideFiles(dir_.Path()).empty());
        fs::permissions(File(), fs::perms::owner_all);
    }
}

TEST_F(PreferenceStoreTest, EachMovedAsideFileKeepsItsOwnName) {
    // The runs follow each other at once, yet each rename has to find a free name. A clash would
    // replace an earlier file and leave fewer than three.
    for (int run = 0; run < 3; ++run) {
        WriteText(File(), "broken " + std::to_string(run));
        Reopen();
    }
    std::vector<fs::path> aside = AsideFiles(dir_.Path());
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> contents;
    // Comparing the contents as a set makes the directory order irrelevant.
    for (const fs::path& p : aside) contents.insert(ReadText(p));
    EXPECT_EQ(contents, (std::set<std::string>{"broken 0", "broken 1", "broken 2"}));
}

// An unwritable folder is one warning, not one per frame; the data waits in memory, later
// flushes retry quietly and the first success says so once.
TEST_F(PreferenceStoreTest, FailingSavesWarnOnceAndRetryQuietly) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> breakIt, mendIt;
    };
    // In the first case no file can be created, because the folder's path is a plain file. In the
    // second the folder is usable, but a directory occupies the name of the temporary file that a
    // save writes first.
    const Case cases[] = {
        {"folder replaced by a file",
         [](const fs::path& d) {
             fs::remove_all(d);
             WriteText(d, "a file where the directory was");
         },
         [](const fs::path& d) {
             fs::remove(d);
             fs::create_directory(d);
         }},
        {"directory in the temporary's place", [](const fs::path& d) { fs::create_directory(d / "prefs.json.tmp"); },
         [](const fs::path& d) { fs::remove(d / "prefs.json.tmp"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A subfolder, so that a case can replace it entirely while the fixture's own folder
        // stays.
        fs::path saveDir = dir_.Path() / "save";
        fs::remove_all(saveDir);
        log_.Clear();
        PreferenceStore store;
        ASSERT_TRUE(store.Open(saveDir));
        store.SetString("Settings", "{}");
        store.SetInt("TestLevelCounter", 1);

        c.breakIt(saveDir);
        for (int frame = 0; frame < 5; ++frame) EXPECT_FALSE(store.Flush());
        std::vector<std::string> warnings = log_.Lines(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr(saveDir.string()));
        EXPECT_THAT(log_.Lines(LogLevel::Error), IsEmpty());
        EXPECT_FALSE(store.SaveProblem().empty());
        // A failed flush leaves the change pending, so the flush after the repair has something to
        // write.
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(store.GetString("Settings"), "{}");

        c.mendIt(saveDir);
        ASSERT_TRUE(store.Flush());
        // A second save after the repair shows that recovery is announced once. The two warnings
        // are the first failure and the first success.
        store.SetInt("TestLevelCounter", 2);
        ASSERT_TRUE(store.Flush());
        ASSERT_EQ(log_.Lines(LogLevel::Warning).size(), 2u);
        EXPECT_THAT(log_.Lines(LogLevel::Warning)[1], HasSubstr("again"));
        EXPECT_TRUE(store.SaveProblem().empty());
        PreferenceStore reopened;
        ASSERT_TRUE(reopened.Open(saveDir));
        EXPECT_EQ(reopened.GetInt("TestLevelCounter"), 2);
        EXPECT_EQ(reopened.GetString("Settings"), "{}");
    }
}

// Frames hand their changes to the writer thread; the latest state reaches the disk, and a
// failure of a background write is reported by the next flush and retried.
TEST_F(PreferenceStoreTest, BackgroundFlushesWriteTheLatestStateAndReportFailuresLater) {
    fs::path saveDir = dir_.Path() / "save";
    PreferenceStore store;
    ASSERT_TRUE(store.Open(saveDir));
    for (int frame = 1; frame <= 50; ++frame) {
        store.SetInt("frame", frame);
        store.FlushInBackground();
        // The store counts as clean as soon as the state is handed over, not when it has reached
        // the disk.
        EXPECT_FALSE(store.IsDirty());
    }
    // Nothing is dirty at this point, but Flush still has to wait for the background writes: the
    // store opened below must find frame 50.
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Reopen().GetInt("frame"), 0);  // the fixture's folder is another one
    PreferenceStore reopened;
    ASSERT_TRUE(reopened.Open(saveDir));
    EXPECT_EQ(reopened.GetInt("frame"), 50);

    // A directory under the temporary file's name makes the following writes fail.
    fs::create_directory(saveDir / "prefs.json.tmp");
    store.SetInt("frame", 51);
    store.FlushInBackground();
    EXPECT_FALSE(store.Flush());  // waits for the failed write, retries it, fails again
    // The background flush had marked the store clean; the failure makes it dirty again, so 51 is
    // not lost.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
    fs::remove(saveDir / "prefs.json.tmp");
    store.FlushInBackground();
    ASSERT_TRUE(store.Flush());
    // Opening a store a second time reads the file anew, so 51 replaces the 50 it held.
    ASSERT_TRUE(reopened.Open(saveDir));
    EXPECT_EQ(reopened.GetInt("frame"), 51);
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeUsedKeepsTheStoreInMemory) {
    fs::path saveDir = dir_.Path() / "save";
    // An empty file takes the place of the save folder, so the folder can be neither used nor
    // created.
    WriteText(saveDir, "");
    PreferenceStore store;
    // Open returns false, unlike for an unreadable store file in a usable folder. Get and Set keep
    // working, and the failing Flush below adds no second warning.
    EXPECT_FALSE(store.Open(saveDir));
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
    store.SetInt("level", 2);
    EXPECT_EQ(store.GetInt("level"), 2);
    EXPECT_FALSE(store.Flush());
    EXPECT_THAT(store.SaveProblem(), HasSubstr(saveDir.string()));
    EXPECT_EQ(log_.Lines(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace engine
