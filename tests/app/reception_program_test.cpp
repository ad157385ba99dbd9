// The reception played by the built-in player in the program: the queue over three treatments,
// the sounds of a visit in the recorded mix, and outside links opened only through the gate.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "app/program_runner.h"
#include "engine/audio/audio_clip.h"

namespace {

using namespace program_runner;
using Ids = std::vector<std::string>;

// Every value the run saved for the queue, in order.
std::vector<Ids> SavedQueues(const std::string& output) {
    std::vector<Ids> queues;
    const std::regex line(R"(charactersReceptionPositions = (\{.*\}))");
    for (auto it = std::sregex_iterator(output.begin(), output.end(), line); it != std::sregex_iterator(); ++it)
        queues.push_back(nlohmann::json::parse((*it)[1].str())["indexes"].get<Ids>());
    return queues;
}

TEST(ReceptionProgram, ThreeTreatmentsMoveTheQueueOnePlaceEachAndTreatTheFrontPatient) {
    fs::path dir = FreshDir("queue");
    Result r = RunProgram("--headless --verbose --autoplay --levels 3 --save-dir " + dir.string());
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<Ids> queues = SavedQueues(r.output);
    // Skipping the empty defaults: the scene's queue (front first) at the first visit, then the
    // order the office reads (front last), once per visit.
    std::erase_if(queues, [](const Ids& q) { return q.empty(); });
    ASSERT_EQ(queues.size(), 5u) << r.output;
    EXPECT_EQ(queues[0], (Ids{"lion", "bear", "elephant", "crocodile"}));
    EXPECT_EQ(queues[1], (Ids{"crocodile", "elephant", "bear", "lion"}));
    for (std::size_t i = 2; i < queues.size(); ++i) {
        Ids moved = queues[i - 1];
        std::rotate(moved.rbegin(), moved.rbegin() + 1, moved.rend());  // the treated one to the back
        EXPECT_EQ(queues[i], moved) << i;
    }
    // The office treated the front patient of each visit: the lion, the bear, the elephant.
    std::vector<std::string> treated;
    const std::regex patient(R"(Office: treating (\w+))");
    for (auto it = std::sregex_iterator(r.output.begin(), r.output.end(), patient); it != std::sregex_iterator(); ++it)
        treated.push_back((*it)[1].str());
    EXPECT_EQ(treated, (Ids{"lion", "bear", "elephant"})) << r.output;
    fs::remove_all(dir);
}

// The clip's loudness envelope: mean absolute sample of 5 ms blocks, both channels together.
std::vector<float> Coarse(const engine::AudioClip& clip) {
    constexpr int kBlock = 220;
    std::vector<float> out;
    const int channels = clip.Channels();
    for (std::int64_t f = 0; f + kBlock <= clip.Frames(); f += kBlock) {
        float sum = 0;
        for (int k = 0; k < kBlock; ++k)
            for (int c = 0; c < channels; ++c) sum += std::fabs(clip.Sample((f + k) * channels + c));
        out.push_back(sum / static_cast<float>(kBlock * channels));
    }
    return out;
}

// The best normalised correlation of the clip's loudness envelope with any stretch of the mix's.
float BestMatch(const std::vector<float>& mix, const std::vector<float>& clip) {
    const std::size_t n = clip.size();
    double clipMean = 0;
    for (float v : clip) clipMean += v;
    clipMean /= static_cast<double>(n);
    double clipNorm = 0;
    for (float v : clip) clipNorm += (v - clipMean) * (v - clipMean);
    float best = 0;
    for (std::size_t at = 0; at + n <= mix.size(); ++at) {
        double mean = 0;
        for (std::size_t i = 0; i < n; ++i) mean += mix[at + i];
        mean /= static_cast<double>(n);
        double dot = 0, norm = 0;
        for (std::size_t i = 0; i < n; ++i) {
            dot += (mix[at + i] - mean) * (clip[i] - clipMean);
            norm += (mix[at + i] - mean) * (mix[at + i] - mean);
        }
        if (norm > 0) best = std::max(best, static_cast<float>(dot / std::sqrt(norm * clipNorm)));
    }
    return best;
}

std::vector<float> CoarseFile(const fs::path& file) {
    std::string error;
    auto clip = engine::AudioClip::Load(file, &error);
    EXPECT_TRUE(clip) << error;
    return clip ? Coarse(*clip) : std::vector<float>{};
}

TEST(ReceptionProgram, AVisitIsHeardWithTheFrontPatientsCryAndTheArrivalSound) {
    fs::path dir = FreshDir("heard");
    // Two levels: the second visit advances the queue, so the next patient arrives.
    Result r = RunProgram("--headless --autoplay --levels 2 --seed 7 --save-dir " + dir.string() + " --audio-out " +
                          (dir / "mix.wav").string());
    ASSERT_EQ(r.status, 0) << r.output;
    const std::vector<float> mix = CoarseFile(dir / "mix.wav");
    const fs::path sfx = fs::path(DENTIST_DATA_DIR) / "audio" / "sfx";
    // The lion cries at the first visit; at the second the arrival sound (any clip but the last),
    // then the bear's cry.
    const float lion = BestMatch(mix, CoarseFile(sfx / "cry_1.wav"));
    const float bear = BestMatch(mix, CoarseFile(sfx / "cry_2.wav"));
    const float arrival = std::max(BestMatch(mix, CoarseFile(sfx / "boing.wav")), BestMatch(mix, CoarseFile(sfx / "whoosh.wav")));
    std::vector<float> reversed = CoarseFile(sfx / "cry_3.wav");
    std::reverse(reversed.begin(), reversed.end());
    const float unrelated = BestMatch(mix, reversed);
    EXPECT_GT(lion, 0.8f);
    EXPECT_GT(bear, 0.8f);
    EXPECT_GT(arrival, 0.8f);
    EXPECT_LT(unrelated, 0.7f) << lion << " " << bear << " " << arrival << " " << unrelated;
    fs::remove_all(dir);
}

// The store and the mail open outside the game; the privacy policy opens as a page inside it
// (nothing leaves the game), each only through the gate.
TEST(ReceptionProgram, AnOutsideLinkOpensOnlyThroughTheGate) {
    const std::string outside = "Outside link (headless, not opened): ";
    const struct {
        const char* link;
        std::string opened;
        bool rated;
    } cases[] = {
        {"store", outside + "https://play.google.com/store/apps/details?id=com.tinyteeth.dentist", true},
        {"mail", outside + "mailto:support@tinyteeth.example?subject=Little%20Dentist%20support", true},
        {"privacy", "Privacy policy shown", false},
        {"store --wrong-answer-first", outside + "https://play.google.com/store/apps/details?id=com.tinyteeth.dentist", true},
        {"privacy --wrong-answer-first", "Privacy policy shown", false},
    };
    for (const auto& c : cases) {
        const std::string link = c.link;
        fs::path dir = FreshDir("link_" + link.substr(0, link.find(' ')));
        Result r = RunProgram("--headless --verbose --autoplay --levels 1 --open-link " + link + " --save-dir " + dir.string());
        ASSERT_EQ(r.status, 0) << r.output;
        const std::size_t opened = r.output.find(c.opened);
        EXPECT_NE(opened, std::string::npos) << r.output;
        EXPECT_EQ(opened, r.output.rfind(c.opened)) << "opened more than once";
        if (link.rfind("privacy", 0) == 0) {
            EXPECT_EQ(r.output.find(outside), std::string::npos) << r.output;
        }
        // Only the right answer opens it; a wrong one before it opens nothing.
        const std::size_t right = r.output.find("Parental gate: right answer");
        EXPECT_LT(right, opened) << r.output;
        const std::size_t wrong = r.output.find("Parental gate: wrong answer");
        if (link.find("--wrong-answer-first") != std::string::npos) EXPECT_LT(wrong, right) << r.output;
        else EXPECT_EQ(wrong, std::string::npos) << r.output;
        EXPECT_EQ(SavedValue(dir, "appRated"), c.rated) << c.link;
        EXPECT_EQ(SavedValue(dir, "playedGamesCount"), 2) << c.link;
        fs::remove_all(dir);
    }
}

// Once the game has been rated the settings show only the thanks: asking for the store or the
// mail then ends the run at once with that reason, instead of waiting for a hidden button.
TEST(ReceptionProgram, AnOutsideLinkAfterRatingEndsTheRunWithTheReason) {
    fs::path dir = FreshDir("link_rated");
    Result rated = RunProgram("--headless --autoplay --levels 1 --open-link store --save-dir " + dir.string());
    ASSERT_EQ(rated.status, 0) << rated.output;
    for (const std::string link : {"store", "mail"}) {
        Result again = RunProgram("--headless --autoplay --levels 1 --open-link " + link + " --save-dir " + dir.string());
        EXPECT_EQ(again.status, 1) << again.output;
        EXPECT_NE(again.output.find("the game has been rated"), std::string::npos) << again.output;
        EXPECT_EQ(again.output.find("Outside link"), std::string::npos) << again.output;
    }
    fs::remove_all(dir);
}

}  // namespace
