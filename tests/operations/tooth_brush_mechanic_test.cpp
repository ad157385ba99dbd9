/*
 * Checks a brush on two spots that each carry food: holding it on a spot hides the food and raises
 * that spot's progress, letting go keeps the progress, and finishing the last spot ends the
 * operation. A test calls Make first, as op is null until then. It then alternates Hold or LetGo
 * with Frame, and looks at the effects once those frames have passed.
 */
#include <gtest/gtest.h>

#include "operations/tooth_brush_mechanic.h"
#include "operations/tooth_stone_target.h"
#include "spot_fixture.h"

namespace {

using operations::ToothBrushMechanic;
using operations::ToothStoneTarget;

struct Brush : testing_operations::SpotFixture {
    ToothBrushMechanic* op = nullptr;
    // Spots at (0, 0) and (3, 3), each with food lying on it; boxes 0.5 x 0.5.
    void Make() {
        op = SpotFixture::Make<ToothBrushMechanic>(
            Operation("ToothBrushMechanic", R"("deviations": [0.5, 0.5], "toolParticle": 81, "targets": [62, 66])"),
            Spots("ToothStoneTarget", {{0, 0}, {3, 3}}, "", true));
    }
    // Takes the first child of spot k, so the food must stay the first thing under its spot.
    engine::GameObject* Food(int k) const { return Object("Spots")->transform()->GetChild(k)->GetChild(0)->gameObject(); }
};

TEST_F(Brush, BrushingHidesTheFoodAndFadesTheSpotLettingGoHidesTheParticlesAndKeepsTheProgress) {
    Make();
    EXPECT_EQ(op->OperationType(), office::EToothOperation::ToothBrushMechanic);
    EXPECT_TRUE(Object("Spots")->activeSelf());
    Hold({0.2f, -0.2f, 0});
    Frame(6);  // 0.1 s at 3 a second
    ToothStoneTarget* a = Spot<ToothStoneTarget>(0);
    EXPECT_FALSE(Food(0)->activeSelf());
    EXPECT_TRUE(Food(1)->activeSelf());
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
    // Progress and opacity mirror each other: 0.3 done leaves 1 - 0.3 = 0.7.
    EXPECT_NEAR(a->targetSpriteRenderer->color.a, 0.7f, 1e-3f);
    EXPECT_TRUE(Particles()->isEmitting());

    Hold({1.5f, 1.5f, 0});  // off the spots: the particles stop but stay shown
    Frame();
    EXPECT_FALSE(Particles()->isEmitting());
    EXPECT_TRUE(Particles()->gameObject()->activeSelf());

    LetGo();
    Frame();
    EXPECT_FALSE(Particles()->gameObject()->activeSelf());
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
}

TEST_F(Brush, TheLastSpotRewardsHidesTheBrushAndEndsASecondLater) {
    Make();
    Hold({0, 0, 0});
    // One frame adds 3 / 60 = 0.05, so 18 frames land right on 0.9, where rounding would decide,
    // and the 19th makes it 0.95.
    Frame(19);  // 0.9 is passed after about 0.3 s
    EXPECT_EQ(op->targets.size(), 1u);
    EXPECT_FLOAT_EQ(op->EndPos().x, 3);
    Hold({3, 3, 0});
    Frame(19);
    EXPECT_TRUE(op->targets.empty());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    EXPECT_FLOAT_EQ(reports.back(), 1);
    Seconds(1.05);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
