// The shipped patients and the mouth interior: every template instantiates cleanly and is wired.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"
#include "office/character_mouth.h"
#include "office/dentist_skeleton_character.h"
#include "office/eye_tracker.h"
#include "office/play_custom_skeleton_animation_after_start.h"

using namespace office;

namespace {

using PatientTemplates = testing_core::EngineFixture;

TEST_F(PatientTemplates, EveryPatientInstantiatesWired) {
    struct Case { const char* path; const char* id; bool fangs; };
    for (Case c : {Case{"Patients/Bear", "bear", false}, Case{"Patients/Lion", "lion", false},
                   Case{"Patients/Elephant", "elephant", false}, Case{"Patients/Crocodile", "crocodile", true}}) {
        SCOPED_TRACE(c.path);
        engine::GameObject* patient = engine::Instantiate(c.path);
        ASSERT_NE(patient, nullptr);
        auto* character = patient->GetComponent<DentistSkeletonCharacter>();
        ASSERT_NE(character, nullptr);
        EXPECT_EQ(character->characterID, c.id);
        EXPECT_EQ(character->isUseFang, c.fangs);
        EXPECT_TRUE(character->graphic && character->rootBoneForMouth && character->rewardObjectTransformOnAnimal);
        EXPECT_TRUE(character->leftHandObj && character->rightHandObj && character->eyeAnimator);
        EXPECT_TRUE(character->leftEye && character->rightEye && character->leftEyelid && character->rightEyelid);
        EXPECT_TRUE(character->mouth && character->xRayBackgroundSprite);
        EXPECT_FALSE(character->rewardObjectRenderer->gameObject()->activeSelf());  // hidden at creation
        for (const auto& animation : {character->startSittingAnimationRedAsset, character->winAnimationRedAsset,
                                      patient->GetComponent<PlayCustomSkeletonAnimationAfterStart>()->animationRefAsset}) {
            ASSERT_NE(animation, nullptr);
            auto asset = character->graphic->FindAnimation(animation->name);
            ASSERT_NE(asset, nullptr);
            EXPECT_FLOAT_EQ(asset->duration, animation->duration);
        }
        auto trackers = patient->GetComponentsInChildren<EyeTracker>(true);
        ASSERT_EQ(trackers.size(), 2u);
        EXPECT_GT(trackers[0]->clampMagnitude, 0);
        Frame(200);  // sitting, the mouth opening once, then the open mouth held
        EXPECT_EQ(character->graphic->state().GetCurrent(0)->animation->name, "open_mouth_loop");
        EXPECT_TRUE(character->graphic->state().GetCurrent(0)->loop);
        character->PlayWinAnimation();
        Frame(60);
        engine.Destroy(patient);
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Frame by frame through the opening: from the frame the office shows the interior, the lips and the
// dark hole behind them show too (nothing of the face shows through the mouth) and the closed mouth
// is gone, and the mouth grows over several frames to its rest pose, where the operations find the
// teeth. Sitting again closes the mouth on the frame it is asked for.
TEST_F(PatientTemplates, MouthOpensBehindOpaqueLipsAndGrowsToItsRestPose) {
    for (const char* path : {"Patients/Bear", "Patients/Lion", "Patients/Elephant", "Patients/Crocodile"}) {
        SCOPED_TRACE(path);
        engine::GameObject* patient = engine::Instantiate(path);
        ASSERT_NE(patient, nullptr);
        auto* character = patient->GetComponent<DentistSkeletonCharacter>();
        ASSERT_TRUE(character && character->graphic);
        engine::Transform* mouth = patient->transform()->Find("body/head/mouth");
        ASSERT_NE(mouth, nullptr);
        engine::Transform* interior = mouth->Find("mouth_interior");
        engine::Transform* lips = mouth->Find("mouth_open");
        engine::Transform* hole = mouth->Find("mouth_hole");
        engine::Transform* closed = patient->transform()->Find("body/head/mouth_closed");
        ASSERT_TRUE(interior && lips && hole && closed);
        const engine::Vec3 restPosition = mouth->localPosition();
        const float interiorScale = interior->localScale().x;
        std::vector<float> heights;  // the mouth's height on each frame it shows
        for (int frame = 0; frame < 150; ++frame) {
            Frame();
            // The office shows the interior a quarter of the way into the opening.
            const engine::TrackEntry* playing = character->graphic->state().GetCurrent(0);
            const bool shown = playing && (playing->animation->name == "open_mouth_loop" ||
                                           (playing->animation->name == "open_mouth" &&
                                            playing->trackTime >= playing->duration() / 4));
            if (!shown) continue;
            EXPECT_FLOAT_EQ(interior->localScale().y, interiorScale) << "frame " << frame;
            EXPECT_GT(lips->localScale().y, 0) << "frame " << frame;
            EXPECT_GT(hole->localScale().y, 0) << "frame " << frame;
            EXPECT_EQ(closed->localScale().y, 0) << "frame " << frame;
            heights.push_back(mouth->localScale().y);
        }
        ASSERT_FALSE(heights.empty());
        EXPECT_LT(heights.front(), 0.6f);  // the jaw starts to drop with the mouth showing
        const auto grown = std::find_if(heights.begin(), heights.end(), [](float h) { return h >= 0.99f; });
        EXPECT_GE(grown - heights.begin(), 5);  // eased in over frames, not popped
        EXPECT_FLOAT_EQ(heights.back(), 1);
        EXPECT_NEAR(mouth->localPosition().y, restPosition.y, 1e-4);
        character->PlaySittingAnimation();  // the office takes the interior away on this frame
        EXPECT_EQ(lips->localScale().y, 0);
        EXPECT_EQ(closed->localScale().y, 1);
        engine.Destroy(patient);
        Frame();
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PatientTemplates, MouthInteriorHasSixteenTeethAndFourFangs) {
    engine::GameObject* object = engine::Instantiate("CharacterMouth");
    ASSERT_NE(object, nullptr);
    auto* mouth = object->GetComponent<CharacterMouth>();
    ASSERT_NE(mouth, nullptr);
    ASSERT_EQ(mouth->tooth.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        Tooth* tooth = mouth->GetToothByIndex(i);
        ASSERT_NE(tooth, nullptr);
        EXPECT_TRUE(tooth->toothView && tooth->toothHintView && tooth->outlineStartViewObject);
        ASSERT_NE(tooth->outlineFillMaterial(), nullptr);
        EXPECT_EQ(tooth->outlineFillSpriteRenderer->material().shader(), "Sprites/RadialArc");
        EXPECT_FLOAT_EQ(tooth->ArcAngle(), 360);
    }
    int fangs = 0;
    for (const auto& fang : {mouth->leftUpFang, mouth->rightUpFang, mouth->leftDownFang, mouth->rightDownFang}) {
        ASSERT_TRUE(fang);
        EXPECT_FALSE(fang->gameObject()->activeSelf());
        for (const auto& tooth : mouth->tooth) fangs += tooth->Fang() == fang.Get();
    }
    EXPECT_EQ(fangs, 4);  // each fang is one tooth's fang
    mouth->SetUpFangs();
    EXPECT_TRUE(mouth->leftUpFang->gameObject()->activeSelf());
    EXPECT_TRUE(mouth->tongue);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(mouth->GetToothByIndex(16), nullptr);
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
