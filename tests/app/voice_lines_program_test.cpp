// The patients' voice lines over a whole autoplayed level, in the language asked for: each at its
// moment, in order, and none starting before the one before it has ended.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "app/program_runner.h"
#include "engine/audio/audio_clip.h"

namespace {

using namespace program_runner;

struct Spoken {
    std::string line;
    double at;
};

std::vector<Spoken> VoiceLines(const std::string& output, const std::string& lang) {
    const std::regex pattern("Voice line audio/voice/" + lang + "/(\\w+) at ([0-9.]+) s");
    std::vector<Spoken> spoken;
    for (std::sregex_iterator it(output.begin(), output.end(), pattern), end; it != end; ++it)
        spoken.push_back({(*it)[1].str(), std::stod((*it)[2].str())});
    return spoken;
}

double ClipSeconds(const std::string& lang, const std::string& line) {
    std::string error;
    auto clip = engine::AudioClip::Load(fs::path(DENTIST_DATA_DIR) / "audio" / "voice" / lang / (line + ".wav"), &error);
    return clip ? clip->Length() : 0;
}

TEST(VoiceLinesProgram, EachLineAtItsMomentOneAtATimeInEveryLanguage) {
    // Level_1 is the first level of a fresh save: its operations, then the present and the win.
    std::vector<std::string> expected = {"ouch", "hello", "open_wide"};
    for (std::size_t i = 1; i < LevelOperationNames("Level_1").size(); ++i) expected.push_back("wow");
    for (const char* line : {"all_better", "thank_you", "well_done", "bye"}) expected.push_back(line);

    for (const std::string lang : {"en", "es", "fr", "de"}) {
        SCOPED_TRACE(lang);
        fs::path dir = FreshDir("voices_" + lang);
        Result r = RunProgram("--headless --autoplay --levels 1 --verbose --lang " + lang + " --save-dir " + dir.string());
        ASSERT_EQ(r.status, 0) << r.output;
        const std::vector<Spoken> spoken = VoiceLines(r.output, lang);
        std::vector<std::string> lines;
        for (const Spoken& s : spoken) lines.push_back(s.line);
        EXPECT_EQ(lines, expected) << r.output;
        for (std::size_t i = 1; i < spoken.size(); ++i)
            EXPECT_GE(spoken[i].at + 1e-6, spoken[i - 1].at + ClipSeconds(lang, spoken[i - 1].line))
                << spoken[i - 1].line << " then " << spoken[i].line;
        fs::remove_all(dir);
    }
}

}  // namespace
