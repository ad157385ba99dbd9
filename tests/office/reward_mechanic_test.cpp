// The present: dragging one to the patient's mouth hands it over; dropping it elsewhere sends it
// back. Built from the shipped reward template, with the office driver seating the shipped bear.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/project.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"
#include "office/dentist_skeleton_character.h"
#include "office/reward_character_mechanic.h"
#include "reward_world.h"
#include "shell/game_settings.h"
#include "shell/player_data.h"
#include "tool_fixture.h"

using namespace office;

namespace {

// The template's presents sit 3 units apart; its root is placed here.
constexpr engine::Vec3 kRed{-3, -3, 0}, kBlue{0, -3, 0}, kGreen{3, -3, 0};

// The store is the first base, so it is constructed before the engine fixture and destroyed after
// it.
struct RewardMechanicTest : testing_office::InMemoryStore, testing_office::ToolFixture {
    sound::SoundControl* sound = nullptr;
    DentistGameManager* driver = nullptr;
    RewardCharacterMechanic* mechanic = nullptr;
    RewardObject *red = nullptr, *blue = nullptr, *green = nullptr;
    // Gets one entry each time OnEndMechanic fires, so comparing it with a one-element vector
    // catches a second hand-over as well as a wrong present.
    std::vector<RewardObject*> ended;

    // A member initializer runs before the constructor body, so this copy holds the layers as they
    // were before the body replaces them.
    std::vector<std::string> savedLayers = engine::ProjectSettings::Current().sortingLayers;

    // The bear is queued and the sound service exists before Build creates the driver, so both are
    // there whenever the driver or the presents first look for them.
    RewardMechanicTest() {
        engine.services().Provide(store);
        engine::ProjectSettings::Current().sortingLayers = {"Default", "Tools", "Top"};
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue({{"bear"}});
        sound = testing_office::MakeSoundControl(scene);
        // A plain number in a field refers to an id in this text, such as 4 for the CharacterMouth
        // component; the pair [5, 2] reaches into the template instance with id 5.
        auto roots = Build(R"([
          {"id": 1, "name": "Driver", "components": [{"id": 2, "type": "DentistGameManager",
             "fields": {"skeletonCharacterMouth": 4, "rewardCharacterMechanic": [5, 2],
                        "endCameraGamePos": [0, 0, -10], "startCameraMoveDuration": 0.1}}]},
          {"id": 3, "name": "Mouth", "components": [{"id": 4, "type": "CharacterMouth"}]},
          {"id": 5, "template": "Office/RewardMechanic", "transform": {"position": [0, -3, 0]}}])");
        // The roots come back in the order of the array above: 0 is the driver, 1 the mouth, 2 the
        // present template. Adding a root before the template shifts these indexes.
        driver = roots[0]->GetComponent<DentistGameManager>();
        mechanic = roots[2]->GetComponent<RewardCharacterMechanic>();
        red = roots[2]->transform()->Find("PresentRed")->gameObject()->GetComponent<RewardObject>();
        blue = roots[2]->transform()->Find("PresentBlue")->gameObject()->GetComponent<RewardObject>();
        green = roots[2]->transform()->Find("PresentGreen")->gameObject()->GetComponent<RewardObject>();
        mechanic->OnEndMechanic.Subscribe([this](RewardObject* chosen) { ended.push_back(chosen); });
    }

    // The project settings are shared by the whole test process, so without this later tests would
    // run with the three layers set here.
    ~RewardMechanicTest() override { engine::ProjectSettings::Current().sortingLayers = savedLayers; }

    // After the patient has come in, as the driver does once the last operation is over.
    void Offer() {
        // Twice the 0.1 s camera move configured in the constructor, so the mouth has arrived
        // before the mechanic starts.
        Seconds(0.2);
        mechanic->StartMechanic();
        Frame();
    }
    // Where the presents must go: the mouth, carried by the patient.
    engine::Vec3 Mouth() const { return driver->skeletonCharacterMouth->transform()->position(); }
    static engine::Vec3 At(const RewardObject* item) { return item->transform()->position(); }
};

using RewardTemplate = testing_core::EngineFixture;

// No driver or patient here: the template is checked exactly as instantiated, with its root and
// presents still inactive because StartMechanic has not run.
TEST_F(RewardTemplate, OffersThreeDistinctPresentsAtRest) {
    engine::GameObject* root = engine::Instantiate("Office/RewardMechanic");
    ASSERT_NE(root, nullptr);
    auto* mechanic = root->GetComponent<RewardCharacterMechanic>();
    ASSERT_NE(mechanic, nullptr);
    auto item = [root](const char* name) { return root->transform()->Find(name)->gameObject()->GetComponent<RewardObject>(); };
    RewardObject *red = item("PresentRed"), *blue = item("PresentBlue"), *green = item("PresentGreen");
    ASSERT_TRUE(red && blue && green);
    EXPECT_FALSE(root->activeSelf());
    ASSERT_EQ(mechanic->rewardsItems.size(), 3u);
    for (RewardObject* item : {red, blue, green}) {
        SCOPED_TRACE(item->name());
        EXPECT_FALSE(item->gameObject()->activeSelf());
        ASSERT_TRUE(item->SpriteRenderer() && item->SpriteRenderer()->sprite);
        EXPECT_TRUE(item->objCollider && item->rewardAudioClip);
        EXPECT_GT(item->deviations.x, 0);
        EXPECT_GT(item->deviations.y, 0);
        // The defaults must match what the renderer starts with, since a dropped present goes back
        // to them.
        EXPECT_EQ(item->SpriteRenderer()->sortingLayerName, item->defaultSortingLayerName);
        EXPECT_EQ(item->SpriteRenderer()->sortingOrder, item->defaultSortingOrder);
    }
    EXPECT_NE(red->SpriteRenderer()->sprite, blue->SpriteRenderer()->sprite);
    EXPECT_NE(blue->SpriteRenderer()->sprite, green->SpriteRenderer()->sprite);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Follows one present through the whole hand-over, checking the result before the finger lifts and
// again afterwards, so a give triggered by the release would fail.
TEST_F(RewardMechanicTest, PresentDraggedToMouthGoesIntoTheHandsBeforeRelease) {
    DentistSkeletonCharacter* bear = driver->currentCharacter.Get();
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->characterID, "bear");
    Offer();
    EXPECT_TRUE(mechanic->gameObject()->activeSelf());
    ASSERT_EQ(mechanic->OfferedItems().size(), 3u);
    // Taken once, because the tests below drag to a fixed point; the patient's movement is small
    // enough for the 0.01 tolerance.
    const engine::Vec3 mouth = Mouth();
    ASSERT_LT(std::fabs(mouth.x), 9);  // on screen
    ASSERT_LT(std::fabs(mouth.y), 5);
    for (RewardObject* item : {red, blue, green}) {
        EXPECT_NEAR(item->TargetPos().x, mouth.x, 0.01);  // the patient breathes
        EXPECT_NEAR(item->TargetPos().y, mouth.y, 0.01);
    }

    PressAt(kRed);
    EXPECT_EQ(red->SpriteRenderer()->sortingLayerName, "Top");  // the project's last layer
    EXPECT_EQ(red->SpriteRenderer()->sortingOrder, 100);
    DragTo(mouth, 20);
    ASSERT_EQ(ended, std::vector<RewardObject*>{red});  // the finger still holds it
    EXPECT_TRUE(red->IsPatientRewarded());
    EXPECT_EQ(sound->playingAudioClip, red->rewardAudioClip);
    EXPECT_TRUE(bear->rightHandObj->activeSelf() && bear->leftHandObj->activeSelf());
    EXPECT_TRUE(bear->rewardObjectRenderer->gameObject()->activeSelf());
    EXPECT_EQ(bear->rewardObjectRenderer->sprite, red->SpriteRenderer()->sprite);
    // The given present is hidden too: the patient's own renderer now shows its sprite in the
    // hands.
    for (RewardObject* item : {red, blue, green}) EXPECT_FALSE(item->gameObject()->activeSelf()) << item->name();
    // Only the given present leaves the list, so 3 becomes 2, while nothing is on offer any more.
    EXPECT_EQ(mechanic->rewardsItems.size(), 2u);
    for (const auto& item : mechanic->rewardsItems) EXPECT_NE(item.Get(), red);
    EXPECT_TRUE(mechanic->OfferedItems().empty());

    DragTo(mouth + engine::Vec3{0.3f, 0.2f, 0}, 5);  // still in the zone: given only once
    Release();
    Seconds(1);
    EXPECT_EQ(ended.size(), 1u);
}

TEST_F(RewardMechanicTest, PresentDroppedElsewhereReturnsOverReturnTimeAndCanBeGivenLater) {
    Offer();
    PressAt(kBlue);
    DragTo({-1.5f, -0.5f, 0});
    EXPECT_GT(At(blue).y, -1.0f);  // it followed the finger
    Release();  // the return starts in this frame
    // The count assumes 60 frames a second. With a return time of 0.5 s it is 30: the release
    // takes 1 frame, the first wait 14 and the second 15, which together make exactly 30.
    const float returnFrames = shell::GameSettings::Get().TOOLS_RETURN_TIME * 60;
    Frame(static_cast<int>(returnFrames / 2) - 1);
    // The drop point is about 2.9 units from the resting place, so 0.3 leaves room for easing yet
    // still rules out a jump straight back.
    EXPECT_GT(engine::Vec3::Distance(At(blue), kBlue), 0.3f) << "still on its way at half the return time";
    Frame(static_cast<int>(returnFrames / 2));
    EXPECT_NEAR(At(blue).x, kBlue.x, 1e-4);
    EXPECT_NEAR(At(blue).y, kBlue.y, 1e-4);
    EXPECT_EQ(blue->SpriteRenderer()->sortingLayerName, blue->defaultSortingLayerName);
    EXPECT_EQ(blue->SpriteRenderer()->sortingOrder, blue->defaultSortingOrder);
    EXPECT_TRUE(ended.empty());
    EXPECT_EQ(mechanic->OfferedItems().size(), 3u);

    // Pressing the original spot works only if the present is really back there and can be picked
    // up again.
    PressAt(kBlue);
    DragTo(Mouth());
    EXPECT_EQ(ended, std::vector<RewardObject*>{blue});
}

// Nothing tells a child that a present must be dragged: an idle spell sends the hand from a present
// to the patient, a touch takes it away, and it stops once a present is given.
TEST_F(RewardMechanicTest, WhileThePresentsWaitAnIdleSpellShowsTheDragToThePatient) {
    Offer();
    engine::GameObject* hand = mechanic->hintObject.Get();
    ASSERT_NE(hand, nullptr);
    // Steps frame by frame until the hand appears or the time runs out, and stops on the first
    // visible frame so the position checks see the start of its travel. It returns at once if the
    // hand is already showing.
    const auto shown = [&](double seconds) {
        for (int frame = 0; frame < seconds * 60 && !hand->activeSelf(); ++frame) Frame();
        return hand->activeSelf();
    };
    ASSERT_TRUE(shown(3.5));
    EXPECT_LT(engine::Vec3::Distance(hand->transform()->position(), kRed), 0.3f);
    // Stops 0.1 s before the animation ends, when the hand should be almost at the mouth; the 0.2
    // s below then carries it 0.1 s past the end, when it must be hidden.
    Seconds(shell::GameSettings::Get().HINT_TOOL_ANIMATION_DURATION - 0.1);
    EXPECT_LT(engine::Vec3::Distance(hand->transform()->position(), Mouth()), 0.3f);
    Seconds(0.2);
    EXPECT_FALSE(hand->activeSelf());

    ASSERT_TRUE(shown(3.5));
    PressAt({6, 3, 0});  // a touch anywhere
    EXPECT_FALSE(hand->activeSelf());
    Release();

    PressAt(kBlue);
    DragTo(Mouth(), 20);
    ASSERT_EQ(ended, std::vector<RewardObject*>{blue});
    Release();
    // Twice the 3.5 s within which the hand appeared earlier, so a hint that was merely restarted
    // by the touch would still be caught.
    EXPECT_FALSE(shown(7));
}

// The replacement character is a bare component with no hands or reward renderer assigned. It is
// swapped in before Offer, while the mouth stays where the driver put it, so the drag has the same
// target.
TEST_F(RewardMechanicTest, PatientWithoutHandsStillEndsAndThePresentStaysWhereGiven) {
    engine::GameObject* patient = engine::GameObject::Create("HandlessPatient", driver->transform());
    driver->currentCharacter = patient->AddComponent<DentistSkeletonCharacter>();
    Offer();
    PressAt(kGreen);
    DragTo(Mouth(), 20);
    ASSERT_EQ(ended, std::vector<RewardObject*>{green});
    // Recorded before the release, so the later comparison proves that letting go starts no flight
    // back to the resting place.
    const engine::Vec3 given = At(green);
    Release();
    Seconds(1);
    // With no hands to show the gift, the present itself stays visible, unlike with the bear; the
    // two that were not chosen are hidden either way.
    EXPECT_TRUE(green->gameObject()->activeInHierarchy());
    EXPECT_NEAR(At(green).x, given.x, 1e-4);
    EXPECT_NEAR(At(green).y, given.y, 1e-4);
    EXPECT_FALSE(red->gameObject()->activeSelf());
    EXPECT_FALSE(blue->gameObject()->activeSelf());
}

}  // namespace
