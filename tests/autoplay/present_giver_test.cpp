/*
 * Plays the giving of a present with the autoplay hand and checks which present arrives, how often
 * the finger went down and that it is lifted afterwards. The fixture builds a small office with a
 * driver, a mouth and the reward template, and starts the mechanic. Play then alternates game
 * frames with player frames, while a subscription collects the presents given.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../office/reward_world.h"
#include "../office/tool_fixture.h"
#include "autoplay/present_giver.h"
#include "engine/core/transform.h"
#include "engine/input/drag_translate.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"
#include "shell/player_data.h"

namespace {

using office::RewardObject;

// InMemoryStore is the first base, so it is built before the tool fixture and destroyed after it.
struct PresentGiving : testing_office::InMemoryStore, testing_office::ToolFixture {
    office::RewardCharacterMechanic* mechanic = nullptr;
    std::vector<RewardObject*> given;
    autoplay::AutoplaySettings settings;
    // Reads settings, and context below takes hand, so these members must keep their order.
    autoplay::Hand hand{pointer, {settings.maxFingerSpeed, settings.minFingerSpeed, settings.approachRate,
                                  settings.arrivalPixels, settings.tapSeconds}};
    std::vector<std::string> moments;
    autoplay::PlayContext context{hand, settings, 1.0 / 60.0, [this](const std::string& m) { moments.push_back(m); }};
    autoplay::PresentGiver giver;
    int presses = 0;

    PresentGiving() {
        engine.services().Provide(store);
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue({{"bear"}});
        testing_office::MakeSoundControl(scene);
        auto roots = Build(R"([
          {"id": 1, "name": "Driver", "components": [{"id": 2, "type": "DentistGameManager",
             "fields": {"skeletonCharacterMouth": 4, "rewardCharacterMechanic": [5, 2],
                        "endCameraGamePos": [0, 0, -10], "startCameraMoveDuration": 0.1}}]},
          {"id": 3, "name": "Mouth", "components": [{"id": 4, "type": "CharacterMouth"}]},
          {"id": 5, "template": "Office/RewardMechanic", "transform": {"position": [0, -3, 0]}}])");
        mechanic = roots[2]->GetComponent<office::RewardCharacterMechanic>();
        mechanic->OnEndMechanic.Subscribe([this](RewardObject* chosen) { given.push_back(chosen); });
        // The camera move is set to 0.1 s, so 0.2 s covers it before the mechanic starts.
        Seconds(0.2);  // the patient is in
        mechanic->StartMechanic();
        Frame();
    }
    void Play(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frame();
            if (engine::PointerInput::Get().down()) ++presses;
            // The giver decides on the frame just run; the hand moves afterwards, and the game
            // sees that in its next frame.
            giver.Play(*mechanic, context);
            hand.Update(context.dt, 1080);
        }
    }
};

TEST_F(PresentGiving, TheFirstPresentOfferedIsCarriedToTheMouthAndLetGoOnceGiven) {
    RewardObject* first = mechanic->OfferedItems().at(0);
    Play(3);
    ASSERT_EQ(given, std::vector<RewardObject*>{first});
    EXPECT_TRUE(giver.given());
    EXPECT_FALSE(pointer->IsPressed());
    // One press means the present was carried in a single grip, with no retry.
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(std::count(moments.begin(), moments.end(), "present_in_hands"), 1) << giver.Doing();
}

TEST_F(PresentGiving, APresentThatDoesNotFollowTheFingerIsLetGoAndTakenAgain) {
    RewardObject* first = mechanic->OfferedItems().at(0);
    auto* drag = first->GetComponent<engine::DragTranslate>();
    ASSERT_NE(drag, nullptr);
    drag->SetEnabled(false);
    // Long enough for two retry periods and two seconds more, hence at least two presses below.
    Play(2 * settings.retrySeconds + 2);
    EXPECT_TRUE(given.empty());
    EXPECT_GE(presses, 2);
    drag->SetEnabled(true);
    // The same giver goes on without a reset and must now succeed.
    Play(2 * settings.retrySeconds + 2);
    EXPECT_EQ(given, std::vector<RewardObject*>{first});
}

}  // namespace
