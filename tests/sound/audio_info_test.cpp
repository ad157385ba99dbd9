// AudioInfo look-ups and maintenance, and the game's own sound data.
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"
#include "sound/audio_info.h"
#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

// Two entries share the kind TapRight and the id "tap" but hold different clips, so the clip
// returned tells which entry was picked. The list order is tap with a, tap with b, other with b.
struct AudioInfoAsset : testing_core::EngineFixture {
    std::vector<std::string> warnings;
    sound::AudioInfo info;
    std::shared_ptr<engine::AudioClip> a = Tone("a", 0.1, 0.1f), b = Tone("b", 0.1, 0.1f);
    AudioInfoAsset() {
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(m);
        });
        info.AddAudioData(AudioDefault::TapRight, "tap", 1, a);
        info.AddAudioData(AudioDefault::TapRight, "tap", 0.5f, b);
        info.AddAudioData(AudioDefault::Custom, "other", 0.2f, b);
    }
};

TEST_F(AudioInfoAsset, LookupsReturnTheFirstMatchInListOrder) {
    EXPECT_EQ(info.GetAudioData("tap")->clip, a);
    EXPECT_EQ(info.GetAudioData(AudioDefault::TapRight)->clip, a);
    EXPECT_EQ(info.GetAudioData("Tap"), nullptr);  // ordinal comparison
    EXPECT_EQ(info.GetAudioData(AudioDefault::Office), nullptr);
}

TEST_F(AudioInfoAsset, ChangeKeepsTheIdAndRemoveTakesTheFirstMatch) {
    // The replacement is called "renamed", yet the entry stays reachable as "other": kind, clip
    // and volume are taken over, the id is not.
    EXPECT_TRUE(info.ChangeAudioData("other", sound::AudioData("renamed", AudioDefault::TapWrong, a, 0.7f)));
    const sound::AudioData& changed = info.data[2];
    EXPECT_EQ(changed.id, "other");
    EXPECT_EQ(changed.audioDefault, AudioDefault::TapWrong);
    EXPECT_EQ(changed.clip, a);
    EXPECT_EQ(changed.volume, 0.7f);

    // Only the first "tap" goes, from three entries to two, which makes the one with clip b the
    // first match.
    EXPECT_TRUE(info.TryRemoveAudioData("tap"));
    ASSERT_EQ(info.data.size(), 2u);
    EXPECT_EQ(info.GetAudioData("tap")->clip, b);
    EXPECT_TRUE(warnings.empty());

    EXPECT_FALSE(info.ChangeAudioData("missing", changed));
    EXPECT_FALSE(info.TryRemoveAudioData("missing"));
    // Each failed call adds one warning, in call order, and leaves the list alone.
    EXPECT_EQ(warnings, (std::vector<std::string>{"Not find object for changing", "Not find removing object"}));
    EXPECT_EQ(info.data.size(), 2u);
}

TEST(SoundData, EveryKindHasAnEntryWithAClipAndEachSceneItsMusic) {
    auto info = engine::Resources::Load<sound::AudioInfo>("AudioInfo");
    ASSERT_TRUE(info);
    // The counter is cast to the enum, so a kind numbered above 9 is covered only once the bound
    // is raised.
    for (int kind = 1; kind <= 9; ++kind) {
        const sound::AudioData* entry = info->GetAudioData(static_cast<AudioDefault>(kind));
        SCOPED_TRACE(kind);
        // Must end the test on null, since the next lines dereference the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->clip);
        EXPECT_GT(entry->volume, 0.0f);
    }
    // The loop above would also pass with the two music files swapped; comparing paths ties each
    // scene to its own file.
    EXPECT_EQ(engine::Resources::PathOf(info->GetAudioData(AudioDefault::Reception)->clip.get()), "audio/music/reception");
    EXPECT_EQ(engine::Resources::PathOf(info->GetAudioData(AudioDefault::Office)->clip.get()), "audio/music/office");
}

TEST(SoundData, TemplatesAreValid) {
    engine::Engine engine;
    for (const char* name : {"SoundControl", "AnotherAudioSource"}) {
        // Names the template in a failure, as both share one check.
        SCOPED_TRACE(name);
        EXPECT_EQ(engine::SceneLoader::Validate(engine::Resources::dataRoot() / "templates" / (std::string(name) + ".json"), true), 0u);
    }
}

}  // namespace
}  // namespace sound_test
