// The shipped patients and the mouth interior: every template instantiates cleanly and is wired.
#include <gtest/gtest.h>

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
        Frame(200);  // sitting, then the mouth opening animation
        EXPECT_EQ(character->graphic->state().GetCurrent(0)->animation->name, "open_mouth");
        character->PlayWinAnimation();
        Frame(60);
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
