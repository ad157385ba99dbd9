/*
 * Runs the built-in player frame by frame in nearly empty scenes and checks when it taps and when
 * it gives up. The fixture builds a player from the settings held at that moment, so they have to
 * be changed before Player is called, and it collects screenshot names in a list instead of
 * writing images. One test covers a button with a picture and then uncovers it; the other lets a
 * level's time run out with nothing to play.
 */
#include <gtest/gtest.h>

#include "autoplay/auto_player.h"
#include "engine/core/core_fixture.h"
#include "engine/input/pointer_input.h"
#include "engine/services/screen.h"
#include "shell/ui_privacy_policy_screen.h"

namespace {

using autoplay::AutoplayOutcome;

// A privacy screen whose accept button sits right of and below the middle, and a plain picture
// over the button.
constexpr const char* kPrivacyScreen = R"([{"name": "Canvas", "transform": {"type": "RectTransform"},
  "components": [{"type": "Canvas"}],
  "children": [
    {"name": "Privacy", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
     "components": [{"id": 2, "type": "UiPrivacyPolicyScreen", "fields": {"acceptButton": 4}}],
     "children": [{"name": "Accept", "transform": {"type": "RectTransform", "anchoredPosition": [300, -200], "sizeDelta": [200, 100]},
                   "components": [{"id": 3, "type": "Image"}, {"id": 4, "type": "Button", "fields": {"targetGraphic": 3}}]}]},
    {"name": "Cover", "transform": {"type": "RectTransform", "anchoredPosition": [300, -200], "sizeDelta": [400, 400]},
     "components": [{"type": "Image"}]}]}])";

struct AutoPlayerTest : testing_core::EngineFixture {
    autoplay::AutoplaySettings settings;
    std::vector<std::string> shots;

    std::unique_ptr<autoplay::AutoPlayer> Player(std::optional<int> levels = std::nullopt) {
        autoplay::AutoplayOptions options;
        options.levels = levels;
        // Captures the fixture, so the player must not outlive it.
        options.screenshot = [this](const std::string& file) { shots.push_back(file); };
        return std::make_unique<autoplay::AutoPlayer>(engine, options, settings);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one.
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(AutoPlayerTest, ThePrivacyScreenIsAcceptedWithATapOnceNothingCoversItsButton) {
    engine.Module<engine::Screen>().SetSize(1280, 720);  // the canvas scales by 2/3
    // At 2/3 scale the button's centre lies 200 pixels right of and about 133 below the middle,
    // near (840, 493) from the top left. The cover has the same centre and comes later among the
    // children, so it lies on top.
    auto roots = Build(kPrivacyScreen);
    auto player = Player();
    for (int frame = 0; frame < 180; ++frame) {
        Frame();
        ASSERT_FALSE(engine::PointerInput::Get().held()) << "a tap on the cover, frame " << frame;
    }
    // The screen must still be there, or its absence below would prove nothing about the tap.
    ASSERT_EQ(engine::GameObject::FindObjectsOfType<shell::UiPrivacyPolicyScreen>().size(), 1u);

    engine::GameObject::Find("Canvas/Cover")->SetActive(false);
    Seconds(1);
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<shell::UiPrivacyPolicyScreen>().empty());
    EXPECT_EQ(player->outcome().status, AutoplayOutcome::Status::Playing);
    EXPECT_TRUE(engine.isRunning());
}

TEST_F(AutoPlayerTest, ALevelNotWonInTimeStopsTheRunNamingTheSceneAndWhatThePlayerWaitedFor) {
    settings.levelTimeLimitSeconds = 2;
    auto player = Player(1);
    // 1.9 s is 114 frames, short of the 120 that make 2 s; the next 0.2 s brings the total to 126.
    Seconds(1.9);
    EXPECT_EQ(player->outcome().status, AutoplayOutcome::Status::Playing);
    Seconds(0.2);
    const AutoplayOutcome& outcome = player->outcome();
    ASSERT_EQ(outcome.status, AutoplayOutcome::Status::Failed);
    EXPECT_EQ(outcome.levelsWon, 0);
    EXPECT_EQ(outcome.reason, "autoplay: level 1 not won within 2 s of game time; stuck in Test: waiting for a scene to play in");
    EXPECT_FALSE(engine.isRunning());
    EXPECT_TRUE(shots.empty());
}

}  // namespace
