/*
 * Works a shovel over three holes and follows its load: empty at first, filled by a dip at the
 * container, drained by filling a hole. The load is read as the alpha of the paste sprite, and the
 * places the operation asks for switch with it, from the container to the holes. Most tests
 * therefore dip before they touch a hole, since an empty shovel only triggers the failure hint.
 */
#include <gtest/gtest.h>

#include "operations/showel_mechanic.h"
#include "operations/tooth_stone_target.h"
#include "spot_fixture.h"

namespace {

using operations::ShowelMechanic;
using operations::ToothStoneTarget;

// The load on the shovel (empty), the container at (5, 0) with its pulse and glow, the fill hint
// and its end at the container, and the working effect.
std::string ShovelParts() {
    // The glow is not wired to any field of the operation: it is found as a child of the
    // container, so it has to stay nested there.
    return R"(, {"id": 100, "name": "Load", "active": false, "components": [{"id": 101, "type": "SpriteRenderer", "fields": {"color": [1, 1, 1, 0]}}]},
      {"id": 110, "name": "Container", "transform": {"position": [5, 0, 0]}, "components": [{"id": 111, "type": "MigateAnimation"}],
       "children": [{"id": 112, "name": "Glow", "active": false, "components": [{"id": 113, "type": "SpriteRenderer"}]}]},
      {"id": 120, "name": "FillHint", "active": false},
      {"id": 125, "name": "FillHintEnd", "transform": {"position": [5, 0, 0]}},
      {"id": 130, "name": "Effect", "active": false})";
}

struct Shovel : testing_operations::SpotFixture {
    ShowelMechanic* op = nullptr;
    // Holes at (0, 0), (0.6, 0) and (3, 3); boxes 0.5 x 0.5.
    Shovel() {
        // Spots() gives the component of hole k the id 62 + 4k, hence the targets 62, 66 and 70.
        op = Make<ShowelMechanic>(
            Operation("ShowelMechanic", R"("deviations": [0.5, 0.5], "cementDeviation": [0.5, 0.5], "targets": [62, 66, 70],
                "pasteObject": 101, "cementObj": 110, "fillShovelHint": 120, "fillShovelHintTarget": 125, "toolEffect": 130,
                "shovelHintScaleOffset": 0.2)"),
            Spots("ToothStoneTarget", {{0, 0}, {0.6f, 0}, {3, 3}}) + ShovelParts());
    }
    ToothStoneTarget* S(int k) const { return Spot<ToothStoneTarget>(k); }
    int Failures() const {
        return static_cast<int>(std::count(haptics.Played().begin(), haptics.Played().end(), engine::HapticType::Failure));
    }
    float Load() const { return op->pasteObject->color.a; }
    // One frame with the working point on the container fills the load completely.
    void Dip() {
        Hold({5, 0, 0});
        Frame();
    }
};

TEST_F(Shovel, AnEmptyShovelOnAHoleRunsOneHintCallsTheContainerAndDippingFillsIt) {
    EXPECT_EQ(op->OperationType(), office::EToothOperation::ShowelMechanic);
    EXPECT_EQ(op->cementObjHint.Get(), Object("Glow"));
    EXPECT_FLOAT_EQ(op->ContainerShownX(), 5);
    EXPECT_EQ(op->TargetPositions(), std::vector<engine::Vec3>{engine::Vec3(5, 0, 0)});  // the container first
    // The empty shovel rests on a hole for 2.5 s, and the hole must gain nothing from it.
    Hold({0, 0, 0});
    Seconds(2.5);
    EXPECT_EQ(Failures(), 1);  // one hint at a time, though the check runs every frame
    EXPECT_FLOAT_EQ(S(0)->ProgressOnTarget(), 0);
    EXPECT_TRUE(Object("Glow")->activeSelf());
    EXPECT_FALSE(Object("Effect")->activeSelf());

    Dip();
    EXPECT_TRUE(op->IsShowelFilled());
    EXPECT_FLOAT_EQ(Load(), 1);
    EXPECT_TRUE(op->pasteObject->gameObject()->activeSelf());
    EXPECT_EQ(op->TargetPositions().size(), 3u);
}

TEST_F(Shovel, WorkingDrainsTheLoadWhichEmptiesAfterAHolesWorthAndOnlyTheFirstHoleUnderTheTipFills) {
    Dip();
    // The tip is 0.3 from the centres of both holes, inside the 0.5 tolerance of each, so only the
    // order of the list decides which one is filled.
    Hold({0.3f, 0, 0});  // over the first two holes
    Frame(12);  // 0.2 s at 1.5 a second
    EXPECT_NEAR(S(0)->ProgressOnTarget(), 0.3f, 1e-3f);
    EXPECT_FLOAT_EQ(S(1)->ProgressOnTarget(), 0);
    EXPECT_NEAR(Load(), 0.7f, 1e-3f);
    // At progress 0.3 red has risen from 0 to 0.3, and alpha has dropped from 1 towards 0.5: 1 -
    // 0.3 * 0.5 = 0.85.
    EXPECT_NEAR(S(0)->targetSpriteRenderer->color.r, 0.3f, 1e-3f);  // from black to half-transparent white
    EXPECT_NEAR(S(0)->targetSpriteRenderer->color.a, 0.85f, 1e-3f);
    EXPECT_TRUE(Object("Effect")->activeSelf());
    // 37 frames in all are about 0.617 s, or 0.925 at 1.5 a second. Hole and load both count as
    // finished by then, a little short of a full 1.
    Frame(25);
    EXPECT_EQ(op->targets.size(), 2u);
    EXPECT_FALSE(op->IsShowelFilled());  // 0.6 s of work used the load up
    EXPECT_FALSE(Object("Effect")->activeSelf());
}

TEST_F(Shovel, TheLastHoleHidesShovelAndContainerRewardsAndEndsASecondLater) {
    op->targets.resize(1);  // one hole left
    Dip();
    Hold({0, 0, 0});
    // The same 37 frames that complete a hole above.
    Frame(37);
    EXPECT_TRUE(op->targets.empty());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_FALSE(Object("Container")->activeSelf());
    EXPECT_FALSE(op->IsMechanicActive());
    // Comparing the whole list also rules out a failure: the shovel was dipped before it reached
    // the hole.
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    Seconds(1.05);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
