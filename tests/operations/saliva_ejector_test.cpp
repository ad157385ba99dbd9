/*
 * Drives the saliva ejector through its build-up, an early start and a full suction run. The
 * build-up fades the stages in and out on a timer; starting the operation cancels it and shows all
 * three at once. Once the tip reaches the second stage, the tool locks, glides to its own target
 * position and removes the stages in time with its audio clip. It then raises the player's level
 * itself, without using the end event.
 */
#include "operations/saliva_ejector.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "office_tool_fixture.h"
#include "shell/player_data.h"

namespace {


// The ejector, the three saliva stages (the second at (1, 1), where the tip must go) and the
// suction effect; the tool clip lasts 3 s and the build-up's fades 1 s.
struct Saliva : testing_operations::OfficeToolFixture {
    operations::SalivaEjector* op = nullptr;
    std::vector<engine::SpriteRenderer*> stages;
    engine::GameObject* effect = nullptr;

    Saliva() {
        auto roots = BuildTool(R"({"id": 3, "type": "SalivaEjector", "fields": {)" + BaseFields() +
                                   R"(, "deviations": [0.4, 0.4], "firstStage": 61, "secondStage": 63, "thirdStage": 65,
                                     "timeBetweenChangingStates": 1, "targetPosition": [1, 0, 0], "tollParticleSystem": 70,
                                     "onEndMechanic": )" + Mark("end") + "}}",
                               R"(, {"id": 60, "name": "First", "active": false, "components": [{"id": 61, "type": "SpriteRenderer"}]},
                                   {"id": 62, "name": "Second", "active": false, "transform": {"position": [1, 1, 0]},
                                    "components": [{"id": 63, "type": "SpriteRenderer"}]},
                                   {"id": 64, "name": "Third", "active": false, "components": [{"id": 65, "type": "SpriteRenderer"}]},
                                   {"id": 70, "name": "Suction", "active": false})");
        op = roots.at(0)->GetComponent<operations::SalivaEjector>();
        for (int i = 1; i <= 3; ++i) stages.push_back(roots.at(i)->GetComponent<engine::SpriteRenderer>());
        effect = roots.at(4);
        // 3 × 44100 samples at 44100 a second last 3 s, which leaves 1 s for each of the three
        // stages.
        std::vector<float> samples(3 * 44100, 0.0f);
        op->toolAudioClip = engine::AudioClip::FromSamples("suction", 1, 44100, samples);
        op->Disable();
        // Makes the ejector the driver's whole list of operations, so the level holds nothing else
        // to do.
        driver->toothOperations = {op};
        Follow(op);
    }
    int Level() const { return shell::PlayerData::Instance()->level->Value(); }
};

TEST_F(Saliva, TheBuildUpFadesTheFirstStageInThenTheSecondWhileTheFirstGoes) {
    op->SetupMiniGame();
    EXPECT_TRUE(stages[0]->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(stages[0]->color.a, 0);
    Seconds(0.5);
    EXPECT_GT(stages[0]->color.a, 0.3f);
    EXPECT_FALSE(stages[1]->gameObject()->activeSelf());
    Seconds(0.7);  // 1.2 s: the second fades in; the first stays half a fade longer
    EXPECT_FLOAT_EQ(stages[0]->color.a, 1);
    EXPECT_TRUE(stages[1]->gameObject()->activeSelf());
    EXPECT_LT(stages[1]->color.a, 0.9f);
    Seconds(1.3);  // 2.5 s
    // The first stage was still full at 1.2 s; by now it is on its way out, and by 3.1 s it has
    // reached 0. The third is not part of the build-up.
    EXPECT_LT(stages[0]->color.a, 0.8f);
    EXPECT_FLOAT_EQ(stages[1]->color.a, 1);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(stages[0]->color.a, 0);
    EXPECT_FALSE(stages[2]->gameObject()->activeSelf());
}

TEST_F(Saliva, StartedEarlyAllStagesShowAndTheBuildUpStops) {
    op->SetupMiniGame();
    Seconds(0.5);
    op->StartMechanic();
    for (engine::SpriteRenderer* stage : stages) {
        EXPECT_TRUE(stage->gameObject()->activeSelf());
        EXPECT_EQ(stage->color, engine::Color::White());
    }
    // Brings the total to 2.5 s, when an uninterrupted build-up would have the first stage below
    // 0.8. Staying white shows that it was cancelled.
    Seconds(2);
    for (engine::SpriteRenderer* stage : stages) EXPECT_EQ(stage->color, engine::Color::White());
}

TEST_F(Saliva, TheEjectorSucksTheStagesAwayOverTheClipAndHandsTheLevelOnItselfOnce) {
    op->StartMechanic();
    Frame();
    EXPECT_TRUE(op->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FLOAT_EQ(op->EndPos().x, 1);
    // The level belongs to the shared player data, so the test compares with this starting value
    // instead of a fixed number.
    const int level = Level();

    HoldTipAt(op, {2, 2, 0});
    Frame();
    EXPECT_FALSE(op->IsTargetFinded());
    // 0.3 off on each axis, within the tolerance of 0.4; the point before it was 1 off.
    HoldTipAt(op, {1.3f, 0.7f, 0});
    Frame();
    EXPECT_TRUE(op->IsTargetFinded());
    EXPECT_FALSE(op->isMovingEnabled);
    op->OnRelease({});  // ignored from now on
    op->OnClick({});
    Seconds(0.2);
    // The graphic lands exactly on targetPosition, not on the second stage at (1, 1) that the tip
    // had to reach. The suction effect is checked after this glide.
    EXPECT_EQ(op->graphicObject->transform()->position(), (engine::Vec3{1, 0, 0}));
    Frame();
    EXPECT_TRUE(effect->activeSelf());

    Seconds(1.05);  // the first stage is gone after a third of the clip
    EXPECT_FALSE(stages[0]->gameObject()->activeSelf());
    EXPECT_TRUE(stages[1]->gameObject()->activeSelf());
    // About 3.05 s of suction in all, just past the clip's end: the last stage is gone and
    // progress is full, but the level has not moved yet.
    Seconds(2);
    EXPECT_FALSE(stages[2]->gameObject()->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_FLOAT_EQ(reports.back(), 1);
    EXPECT_EQ(Level(), level);

    Seconds(1);
    EXPECT_EQ(Level(), level + 1);
    EXPECT_FALSE(op->gameObject()->activeSelf());
    EXPECT_FALSE(op->gameObject()->GetComponent<engine::BoxCollider2D>()->enabled());
    // Further waiting must not raise the level a second time.
    Seconds(2);
    EXPECT_EQ(Level(), level + 1);
    EXPECT_EQ(Marks("end"), 0);  // never through the end event
    EXPECT_FALSE(op->IsFinished() && Marks("end") > 0);
}

}  // namespace
