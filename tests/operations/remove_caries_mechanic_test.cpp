#include <gtest/gtest.h>

#include "operations/caries_target.h"
#include "operations/remove_caries_mechanic.h"
#include "spot_fixture.h"

namespace {

using operations::CariesTarget;
using operations::RemoveCariesMechanic;

// A tooth (object 200) with an outline and an arc; the spots sit on it.
std::string ToothJson() {
    return R"(, {"id": 200, "name": "Tooth", "components": [{"id": 201, "type": "Tooth", "fields": {
          "outlineStartViewObject": 210, "outlineFillSpriteObject": 220}}],
       "children": [
        {"id": 210, "name": "Outline", "components": [{"id": 211, "type": "SpriteRenderer"}]},
        {"id": 220, "name": "Arc", "components": [{"id": 221, "type": "SpriteRenderer",
            "fields": {"material": {"shader": "Sprites/RadialArc"}}}]}]})";
}

struct Caries : testing_operations::SpotFixture {
    RemoveCariesMechanic* op = nullptr;
    // Spots at (0, 0) on the tooth, (0.6, 0) and (3, 3); boxes 0.5 x 0.5.
    void Make(const std::string& targets = "[62, 66, 70]") {
        op = SpotFixture::Make<RemoveCariesMechanic>(
            Operation("RemoveCariesMechanic", R"("deviations": [0.5, 0.5], "toolParticle": 81, "targets": )" + targets),
            Spots("CariesTarget", {{0, 0}, {0.6f, 0}, {3, 3}}, R"(, "relatedTooth": 201)") + ToothJson());
    }
    office::Tooth* Tooth() const { return Object("Tooth")->GetComponent<office::Tooth>(); }
};

TEST_F(Caries, SetupShowsTheSpotsToothOutlinesAndTheDrillDarkensTheSpotAsItsToothArcFills) {
    Make();
    EXPECT_EQ(op->OperationType(), office::EToothOperation::RemoveCariesMechanic);
    EXPECT_EQ(op->StartTargetsCount(), 3);
    EXPECT_FLOAT_EQ(op->EndPos().x, 0);
    EXPECT_TRUE(Tooth()->isToothProgressBarActive);
    op->HintTargets();  // as a press does: the tooth blinks and shows its outline
    EXPECT_TRUE(Tooth()->outlineFillSpriteObject->activeSelf());

    Hold({0.1f, 0.1f, 0});
    Frame(12);  // 0.2 s at 1.5 a second
    CariesTarget* a = Spot<CariesTarget>(0);
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
    EXPECT_NEAR(a->targetSpriteRenderer->color.r, 0.7f, 1e-3f);
    EXPECT_FLOAT_EQ(a->targetSpriteRenderer->color.a, 1);
    EXPECT_NEAR(Tooth()->ArcAngle(), 360 * 0.7f, 0.1f);
    EXPECT_TRUE(Particles()->gameObject()->activeSelf());
    EXPECT_TRUE(Particles()->isEmitting());

    Hold({2, -2, 0});  // off every spot: the particles stop and hide, the progress stays
    Frame();
    EXPECT_FALSE(Particles()->gameObject()->activeSelf());
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
}

TEST_F(Caries, OverlappingSpotsAreDrilledInListOrderTheNextFromTheFollowingFrame) {
    Make();
    Hold({0.3f, 0, 0});  // inside the boxes of S0 and S1
    int frames = 0;
    while (op->targets.size() == 3 && frames < 60) {
        Frame();
        ++frames;
        EXPECT_FLOAT_EQ(Spot<CariesTarget>(1)->ProgressOnTarget(), 0);
    }
    EXPECT_EQ(frames, 37);  // 0.9 is passed after 0.6 s at 1.5 a second
    EXPECT_EQ(Spot<CariesTarget>(0)->targetSpriteRenderer->color, (engine::Color{0, 0, 0, 1}));
    EXPECT_FLOAT_EQ(op->EndPos().x, 0.6f);
    Frame();
    EXPECT_GT(Spot<CariesTarget>(1)->ProgressOnTarget(), 0);
}

TEST_F(Caries, TheLastSpotDoneRewardsAndEndsTheOperationASecondLater) {
    Make("[62, 70]");
    Hold({0, 0, 0});
    Frame(40);
    Hold({3, 3, 0});
    for (int frames = 0; !op->targets.empty() && frames < 60; ++frames) Frame();
    EXPECT_TRUE(op->targets.empty());
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1);  // at least (1 + 0.9) / 2, shown as full
    Seconds(0.9);
    EXPECT_EQ(Ends(), 0);
    Seconds(0.1);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
