/*
 * Checks how Localization loads the JSON files in the "locales" subfolder of a data folder, picks
 * a language, looks up texts and clips, and announces a change. The fixture writes an English and
 * a German file into a temporary folder before the test body runs but leaves Init to the body, so
 * a test can add or delete files first. Tests that count log lines create a LogCapture before the
 * calls they measure, since it sees nothing logged earlier. The last test reads the real data
 * folder instead and compares its languages with English.
 */
#include "engine/services/localization.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/services/log_capture.h"
#include "engine/services/temp_dir.h"

namespace {

using engine::LanguageInfo;
using engine::Localization;
using engine::LogLevel;
using engine::test::LogCapture;
using engine::test::TempDir;

// Can be called repeatedly for one root: create_directories accepts an existing folder, and a file
// of the same name is overwritten. The temporary stream closes at the end of its statement, so the
// content is complete before Init reads it.
void WriteLocale(const std::filesystem::path& root, const std::string& fileName, const std::string& content) {
    std::filesystem::create_directories(root / "locales");
    std::ofstream(root / "locales" / fileName) << content;
}

// English and German, German missing one text and every clip.
void WriteEnglishAndGerman(const std::filesystem::path& root) {
    WriteLocale(root, "en.json", R"({"language": "en", "name": "English",
        "texts": {"hello": "Hello", "bye": "Bye"},
        "audio": {"voice/hello": "audio/voice/en/hello.wav"}})");
    WriteLocale(root, "de.json", R"({"language": "de", "name": "Deutsch", "texts": {"hello": "Hallo"}})");
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override { WriteEnglishAndGerman(dir.Path()); }

    // Declared before localization, so the folder is made first and removed last.
    TempDir dir;
    Localization localization;
};

TEST_F(LocalizationTest, LooksTextsUpInTheCurrentLanguageThenEnglishThenGivesTheTerm) {
    localization.Init(dir.Path(), "de");
    struct Case {
        const char* language;
        const char* term;
        const char* expected;
    };
    // "bye" exists in the English file alone, so asking for it under German shows the fallback.
    // "missing" is in neither file, so the term itself comes back.
    for (const Case& c : {Case{"de", "hello", "Hallo"}, Case{"de", "bye", "Bye"}, Case{"de", "missing", "missing"},
                          Case{"en", "hello", "Hello"}, Case{"en", "missing", "missing"}}) {
        // The first case selects the language Init already chose, which also counts as success.
        ASSERT_TRUE(localization.SetLanguage(c.language));
        EXPECT_EQ(localization.Get(c.term), c.expected) << c.language << " " << c.term;
    }
}

TEST_F(LocalizationTest, VoiceClipsComeFromTheCurrentLanguageOnly) {
    localization.Init(dir.Path());
    EXPECT_EQ(localization.GetAudioPath("voice/hello"), "audio/voice/en/hello.wav");
    // "hello" is a text, not a clip. A failed clip lookup gives an empty path, not the term as Get
    // does.
    EXPECT_EQ(localization.GetAudioPath("hello"), "");
    localization.SetLanguage("de");
    // German has no clips, and the English path is not used in its place.
    EXPECT_EQ(localization.GetAudioPath("voice/hello"), "");
}

TEST_F(LocalizationTest, ChangingLanguageRemembersItAndRaisesTheEventOncePerRealChange) {
    std::vector<std::string> remembered;
    localization.Init(dir.Path(), "en", [&](const std::string& code) { remembered.push_back(code); });
    int raised = 0;
    localization.LanguageChanged.Subscribe([&] { ++raised; });
    LogCapture log;

    EXPECT_TRUE(localization.SetLanguage("de"));
    // Selecting the current language again succeeds but neither raises the event nor calls the
    // callback, so both counts below stay at one.
    EXPECT_TRUE(localization.SetLanguage("de"));
    // An unknown code is refused with one warning, and German stays current.
    EXPECT_FALSE(localization.SetLanguage("xx"));
    EXPECT_EQ(localization.CurrentLanguage(), "de");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(remembered, std::vector<std::string>{"de"});
    EXPECT_EQ(log.Lines(LogLevel::Warning).size(), 1u);

    EXPECT_TRUE(localization.SetLanguage("en"));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(remembered, (std::vector<std::string>{"de", "en"}));
}

TEST(Localization, StartsInTheRememberedLanguageElseEnglishElseTheFirstOne) {
    struct Case {
        bool withEnglish;
        const char* initial;
        const char* expected;
        std::size_t warnings;
    };
    // An empty initial code leads to English silently, while the unknown "xx" leads there with one
    // warning. With en.json deleted German is the sole language left, so it is chosen without a
    // warning.
    for (const Case& c : {Case{true, "de", "de", 0}, Case{true, "", "en", 0}, Case{true, "xx", "en", 1},
                          Case{false, "", "de", 0}}) {
        TempDir dir;
        WriteEnglishAndGerman(dir.Path());
        if (!c.withEnglish) std::filesystem::remove(dir.Path() / "locales" / "en.json");
        int remembered = 0;
        LogCapture log;
        Localization localization;
        localization.Init(dir.Path(), c.initial, [&](const std::string&) { ++remembered; });
        EXPECT_EQ(localization.CurrentLanguage(), c.expected) << "initial " << c.initial;
        EXPECT_EQ(log.Lines(LogLevel::Warning).size(), c.warnings) << "initial " << c.initial;
        // Init does not report its own choice to the callback, even when it replaced "xx" by "en".
        EXPECT_EQ(remembered, 0);
    }
}

TEST_F(LocalizationTest, ListsLanguagesByCodeWithTheirOwnNames) {
    // This file has no "name", so the list below shows its code "fr" as the name.
    WriteLocale(dir.Path(), "fr.json", R"({"language": "fr", "texts": {}})");
    localization.Init(dir.Path(), "de");
    EXPECT_EQ(localization.Languages(),
              (std::vector<LanguageInfo>{{"de", "Deutsch"}, {"en", "English"}, {"fr", "fr"}}));
    EXPECT_EQ(localization.CurrentLanguageName(), "Deutsch");
}

TEST_F(LocalizationTest, ABadLocaleFileIsOneErrorNamingItAndTheOthersStillLoad) {
    // The cases are, in turn: cut-off JSON, a root that is no object, no language code, no texts,
    // a text that is a number, a clip that is null, a name that is a number, and a code en.json
    // already uses.
    const std::vector<std::pair<std::string, std::string>> bad{
        {"broken.json", R"({"language": "fr", "texts": {)"},
        {"array.json", R"(["fr"])"},
        {"nocode.json", R"({"texts": {"hello": "Salut"}})"},
        {"notexts.json", R"({"language": "fr"})"},
        {"number.json", R"({"language": "fr", "texts": {"hello": 3}})"},
        {"badclip.json", R"({"language": "fr", "texts": {}, "audio": {"voice/hello": null}})"},
        {"badname.json", R"({"language": "fr", "name": 7, "texts": {}})"},
        {"twice.json", R"({"language": "en", "texts": {"hello": "Howdy"}})"},
    };
    for (const auto& [name, content] : bad) WriteLocale(dir.Path(), name, content);
    // A file without the .json ending is passed over silently; otherwise there would be nine
    // errors instead of eight.
    WriteLocale(dir.Path(), "notes.txt", "not a locale");

    LogCapture log;
    localization.Init(dir.Path());

    const auto errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), bad.size());
    for (const auto& [name, content] : bad) {
        int naming = 0;
        // The comparison adds 1 for a line containing the file name and 0 otherwise.
        for (const auto& line : errors) naming += line.find(name) != std::string::npos;
        EXPECT_EQ(naming, 1) << name;
    }
    EXPECT_EQ(localization.Languages(), (std::vector<LanguageInfo>{{"de", "Deutsch"}, {"en", "English"}}));
    // "Howdy" from twice.json did not replace the text loaded from en.json.
    EXPECT_EQ(localization.Get("hello"), "Hello");
}

TEST_F(LocalizationTest, OfSeveralBadEntriesTheFirstInTermOrderIsNamed) {
    // Both "zoo" and "apple" are bad, and "zoo" comes first in the file, yet the error must name
    // "apple".
    WriteLocale(dir.Path(), "fr.json", R"({"language": "fr", "texts": {"zoo": 1, "hello": "Salut", "apple": null}})");
    LogCapture log;
    localization.Init(dir.Path());
    const auto errors = log.Lines(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"texts\" entry \"apple\" is not a string"), std::string::npos) << errors[0];
}

TEST_F(LocalizationTest, WithoutALocaleFolderEveryTermIsItsOwnText) {
    std::filesystem::remove_all(dir.Path() / "locales");
    LogCapture log;
    localization.Init(dir.Path(), "en");
    EXPECT_EQ(log.Lines(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(localization.Languages().empty());
    EXPECT_EQ(localization.CurrentLanguage(), "");
    EXPECT_EQ(localization.Get("settings/title"), "settings/title");
    EXPECT_EQ(localization.GetAudioPath("voice/hello"), "");
    // With no languages loaded, even the code given to Init is refused.
    EXPECT_FALSE(localization.SetLanguage("en"));
}

nlohmann::json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// A sorted set of names, so two objects compare equal whatever their order or values.
std::set<std::string> Keys(const nlohmann::json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

// The locale files the game ships.
TEST(ShippedLocales, AllLoadAndDefineTheSameTermsAndClipsThatExist) {
    const std::filesystem::path data = DENTIST_DATA_DIR;
    LogCapture log;
    Localization localization;
    localization.Init(data);
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
    // Also keeps the loop below from passing on an empty list.
    ASSERT_GE(localization.Languages().size(), 4u);

    const auto english = ReadJson(data / "locales" / "en.json");
    for (const LanguageInfo& language : localization.Languages()) {
        const auto file = data / "locales" / (language.code + ".json");
        ASSERT_TRUE(std::filesystem::is_regular_file(file)) << language.code << ": named after its code";
        const auto root = ReadJson(file);
        const auto texts = Keys(root["texts"]);
        const auto clips = Keys(root["audio"]);
        EXPECT_EQ(texts, Keys(english["texts"])) << language.code;
        EXPECT_EQ(clips, Keys(english["audio"])) << language.code;

        // GetAudioPath answers for the current language, so the switch must come before the clip
        // checks.
        localization.SetLanguage(language.code);
        for (const std::string& term : clips) {
            EXPECT_TRUE(texts.count(term)) << language.code << " " << term << ": a clip says its term's text";
            const std::string clip = localization.GetAudioPath(term);
            EXPECT_TRUE(std::filesystem::is_regular_file(data / clip)) << language.code << " " << clip;
        }
    }
}

}  // namespace
