// The patient: its delayed start animation that shows the mouth, its eyes and eyelids, pupils
// following the finger, and the camera fit for narrow screens.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/core_fixture.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "engine/services/screen.h"
#include "office/camera_manager.h"
#include "office/dentist_game_manager.h"
#include "office/eye_tracker.h"
#include "office/play_custom_skeleton_animation_after_start.h"
#include "shell/player_data.h"

using namespace office;

namespace {

// A patient with one animated bone, one eye (pupil and lid) and a hidden mouth interior; the
// animation to start is the bear's mouth opening.
const char* kPatient = R"([
  {"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
   "components": [{"id": 2, "type": "Camera"}]},
  {"id": 5, "name": "Mouth", "active": false, "components": [{"id": 6, "type": "CharacterMouth"}]},
  {"id": 7, "name": "Office", "components": [{"id": 8, "type": "DentistGameManager",
     "fields": {"skeletonCharacterMouth": 6, "currentCharacter": 12}}]},
  {"id": 10, "name": "Patient", "components": [
     {"id": 11, "type": "SkeletonAnimation", "fields": {"animations": ["bear/idle", "bear/open_mouth"],
                                                         "animationName": "idle", "loop": true}},
     {"id": 12, "type": "DentistSkeletonCharacter", "fields": {"characterID": "bear", "leftEye": 30,
        "rightEye": 30, "leftEyelid": 40, "rightEyelid": 40, "eyeAnimator": 13,
        "startSittingAnimationRedAsset": "Animations/Bear/idle"}},
     {"id": 13, "type": "FrameAnimator", "fields": {"states": [{"name": "Eyelid", "duration": 0.3,
        "curves": [{"target": 40, "scaleY": [{"time": 0, "value": 0}, {"time": 0.15, "value": 1},
                                              {"time": 0.3, "value": 0}]}]}]}},
     {"id": 14, "type": "PlayCustomSkeletonAnimationAfterStart", "fields": {"graphic": 11,
        "animationRefAsset": "Animations/Bear/open_mouth", "startDelay": 0.5}}],
   "children": [
     {"id": 20, "name": "body", "children": [{"id": 21, "name": "head", "children": [
        {"id": 30, "name": "pupil", "active": false, "transform": {"position": [0, 0, 0]}},
        {"id": 40, "name": "eyelid", "transform": {"scale": [1, 0, 1]}}]}]}]}])";

struct PatientTest : testing_core::EngineFixture {
    PatientTest() {
        // The driver seats the queued patient at creation; the test's own patient is then put
        // in its place as the one being treated.
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue(shell::IndexesOfPlaces{{"bear"}});
        Build(kPatient);
        patient = engine::GameObject::Find("Patient");
        character = patient->GetComponent<DentistSkeletonCharacter>();
        DentistGameManager::Instance()->currentCharacter = character;
        opener = patient->GetComponent<PlayCustomSkeletonAnimationAfterStart>();
        skeleton = patient->GetComponent<engine::SkeletonAnimation>();
        mouth = DentistGameManager::Instance()->skeletonCharacterMouth->gameObject();
        opener->OnAnimationComplete.AddListener([this] { ++completions; });
    }
    std::string Playing() const {
        auto* entry = skeleton->state().GetCurrent(0);
        return entry ? entry->animation->name : "";
    }
    // Steps of 1/100 s, so times land on whole steps.
    void Seconds(double s) {
        const int steps = static_cast<int>(s * 100 + 0.5);
        engine.RunFrames(steps, 0.01);
        now += steps * 0.01;
    }
    void At(double time) { Seconds(time - now); }
    double Length() const { return opener->animationRefAsset->duration; }
    double now = 0;
    engine::GameObject* patient = nullptr;
    engine::GameObject* mouth = nullptr;
    DentistSkeletonCharacter* character = nullptr;
    PlayCustomSkeletonAnimationAfterStart* opener = nullptr;
    engine::SkeletonAnimation* skeleton = nullptr;
    int completions = 0;
};

// The routine starts in the first frame (0.01 s): the animation at about 0.51 s, the mouth a
// quarter of its length later. Samples keep clear of those instants.
TEST_F(PatientTest, DelayedAnimationThenTheMouthAndEyesAfterAQuarterOfIt) {
    const double mouthAt = 0.51 + Length() / 4;
    Seconds(0.45);
    EXPECT_EQ(Playing(), "idle");
    Seconds(0.1);
    EXPECT_EQ(Playing(), "open_mouth");
    EXPECT_TRUE(skeleton->state().GetCurrent(0)->loop);
    At(mouthAt - 0.03);
    EXPECT_FALSE(mouth->activeSelf());
    EXPECT_FALSE(character->leftEye->activeSelf());
    At(mouthAt + 0.09);
    EXPECT_TRUE(mouth->activeSelf());
    EXPECT_TRUE(character->leftEye->activeSelf());
    EXPECT_TRUE(character->eyeAnimator->isPlaying());
    Seconds(0.05);
    EXPECT_NEAR(character->leftEyelid->transform()->localScale().y, 1, 0.15);  // the "Eyelid" blink closes the lid
    Seconds(5);
    EXPECT_EQ(completions, 0);  // looping: never complete
}

TEST_F(PatientTest, NonLoopingRaisesCompletionOneLengthLater) {
    opener->isLoop = false;
    At(0.51 + Length() - 0.06);
    EXPECT_FALSE(skeleton->state().GetCurrent(0)->loop);
    EXPECT_EQ(completions, 0);
    Seconds(0.15);
    EXPECT_EQ(completions, 1);
    opener->useCustomTimeDelayForAction = true;  // then the custom wait, 0.5 s, counts instead
    opener->OnStart();
    Seconds(0.9);
    EXPECT_EQ(completions, 1);
    Seconds(0.2);
    EXPECT_EQ(completions, 2);
}

TEST_F(PatientTest, EyesAndEyelidsAreHiddenAndEyesShownAgain) {
    character->DisableEyesAndEyelids();
    EXPECT_FALSE(character->leftEye->activeSelf());
    EXPECT_FALSE(character->leftEyelid->activeSelf());
    character->EnableEyesAndEyelids();
    EXPECT_TRUE(character->leftEye->activeSelf());
    EXPECT_FALSE(character->leftEyelid->activeSelf());  // lids are not shown here
    character->PlaySittingAnimation();
    EXPECT_EQ(Playing(), "idle");
}

// A pupil 1 unit right of the screen centre's world point, with room to move 0.24 units.
struct EyeTrackerTest : testing_core::EngineFixture {
    EyeTrackerTest() {
        engine::PointerInput::Get().SetDevice(finger);
        Build(R"([{"id": 1, "name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
                   "components": [{"id": 2, "type": "Camera"}]},
                  {"id": 3, "name": "eye", "transform": {"position": [1, 0, 0]}, "children": [
                    {"id": 4, "name": "pupil", "components": [{"id": 5, "type": "EyeTracker",
                                                               "fields": {"clampMagnitude": 0.24}}]}]}])");
        pupil = engine::GameObject::Find("eye/pupil")->transform();
        camera = engine::Camera::main();
        Frame();
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        engine::Vec3 s = camera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    std::shared_ptr<engine::ScriptedPointer> finger = std::make_shared<engine::ScriptedPointer>();
    engine::Transform* pupil = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(EyeTrackerTest, PupilFollowsTheFingerWithinItsRadiusAndReturns) {
    finger->Press(ScreenOf({1.1f, 0.1f, 0}));
    Frame();  // the frame it goes down
    EXPECT_NEAR(pupil->position().x, 1.1f, 1e-3);
    EXPECT_NEAR(pupil->position().y, 0.1f, 1e-3);
    finger->MoveTo(ScreenOf({6, -4, 0}));  // far away, towards (5, -4) from the eye
    Frame();
    engine::Vec3 offset = pupil->position() - engine::Vec3{1, 0, 0};
    EXPECT_NEAR(offset.Length(), 0.24f, 1e-3);
    EXPECT_NEAR(offset.x / offset.Length(), 5 / std::sqrt(41.0f), 1e-3);
    EXPECT_NEAR(offset.y / offset.Length(), -4 / std::sqrt(41.0f), 1e-3);
    finger->Release();
    engine.RunFrames(12, 0.01);
    EXPECT_NEAR(pupil->localPosition().Length(), 0, 1e-4);
}

using CameraManagerTest = testing_core::EngineFixture;

TEST_F(CameraManagerTest, WidensTheViewOnNarrowScreens) {
    struct Case { int width, height; float size; };
    // Laid out for 9:16 portrait, 9 units wide, authored at 8.
    for (Case c : {Case{900, 1950, 9 * 19.5f / 9 * 0.5f}, Case{900, 1600, 8}, Case{1536, 2048, 8}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::Get().SetSize(c.width, c.height);
        auto roots = Build(R"([{"id": 1, "name": "Main Camera", "tag": "MainCamera",
            "components": [{"id": 2, "type": "Camera", "fields": {"orthographicSize": 8}},
                           {"id": 3, "type": "CameraManager", "fields": {"referenceAspect": 0.5625,
                                                                          "referenceFieldWidth": 9}}]}])");
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, c.size, 1e-4);
        engine.Destroy(roots.front());
        Frame();
    }
}

TEST_F(CameraManagerTest, FitsTheViewAgainWhenTheScreenChanges) {
    engine::Screen::Get().SetSize(900, 1600);
    Build(R"([{"id": 1, "name": "Main Camera", "tag": "MainCamera",
        "components": [{"id": 2, "type": "Camera", "fields": {"orthographicSize": 8}},
                       {"id": 3, "type": "CameraManager", "fields": {"referenceAspect": 0.5625,
                                                                      "referenceFieldWidth": 9}}]}])");
    struct Case { int width, height; float size; };
    // Turned and resized in the middle of a scene: narrower screens widen it, the others give the
    // scene's own size back.
    for (Case c : {Case{900, 1950, 9 * 19.5f / 9 * 0.5f}, Case{1950, 900, 8}, Case{600, 1600, 12}, Case{900, 1600, 8}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::Get().SetSize(c.width, c.height);
        EXPECT_NEAR(engine::Camera::main()->orthographicSize, c.size, 1e-4);
    }
}

}  // namespace
