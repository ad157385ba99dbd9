/*
 * Runs two curing lamps over three spots, the first two with overlapping boxes. MakeLamp builds
 * the tool, the spots and the hidden beam; the tests then hold or drag the lamp, step frames at 60
 * a second and read progress and sprite alpha. The first lamp stays locked on one spot until the
 * point leaves its box or the spot is done, while the second has no lock and cures at half the
 * rate.
 */
#include <gtest/gtest.h>

#include "operations/tooth_stone_target.h"
#include "operations/uv_lamp_for_tooth_pate_mechanic.h"
#include "operations/uv_lamp_mechanic.h"
#include "spot_fixture.h"

namespace {

using operations::ToothStoneTarget;
using operations::UVLampForToothPateMechanic;
using operations::UVLampMechanic;

// The beam: object 95, hidden.
const char* kBeam = R"(, {"id": 95, "name": "Beam", "active": false})";

struct UVLamp : testing_operations::SpotFixture {
    // Spots at (0, 0), (0.6, 0.3) and (3, 3); boxes 0.5 x 0.5.
    template <typename Op>
    Op* MakeLamp(const char* type) {
        // The ids in targets must match the three spot components, and 95 the beam object, or the
        // lamp is wired to nothing.
        return Make<Op>(Operation(type, R"("deviations": [0.5, 0.5], "uvLampRadiation": 95, "targets": [62, 66, 70])"),
                        Spots("ToothStoneTarget", {{0, 0}, {0.6f, 0.3f}, {3, 3}}, "", true) + kBeam);
    }
    ToothStoneTarget* S(int k) const { return Spot<ToothStoneTarget>(k); }
};

TEST_F(UVLamp, TheLockKeepsItsSpotWhileThePointIsInItsBoxAndMovesWhenThePointLeavesItOnEitherAxis) {
    UVLampMechanic* op = MakeLamp<UVLampMechanic>("UVLampMechanic");
    EXPECT_EQ(op->OperationType(), office::EToothOperation::UVLampMechanic);
    Hold({0.1f, 0, 0});
    Frame(6);
    EXPECT_EQ(op->CurrentTarget(), S(0));
    // Six frames are 0.1 s, so 0.3 means 3 a second, or 0.05 a frame.
    EXPECT_NEAR(S(0)->ProgressOnTarget(), 0.3f, 1e-3f);
    EXPECT_NEAR(S(0)->targetSpriteRenderer->color.a, 0.35f, 1e-3f);  // from 0.5 towards 0

    Hold({0.45f, 0.2f, 0});  // on S1 too, still in S0's box: S0 keeps the lamp
    Frame(2);
    EXPECT_EQ(op->CurrentTarget(), S(0));
    EXPECT_FLOAT_EQ(S(1)->ProgressOnTarget(), 0);

    Hold({0.6f, 0.2f, 0});  // on S1, out of S0's box in x only: the lock moves
    Frame(2);
    EXPECT_EQ(op->CurrentTarget(), S(1));
    EXPECT_GT(S(1)->ProgressOnTarget(), 0);
    // The two frames under the kept lock took S0 from 0.3 to 0.4; losing the lock neither adds to
    // that nor resets it.
    EXPECT_NEAR(S(0)->ProgressOnTarget(), 0.4f, 1e-3f);
}

TEST_F(UVLamp, OverlappingSpotsTheSecondIsCuredInTheFrameTheFirstIsDoneAndTheLastEndsWithoutReward) {
    UVLampMechanic* op = MakeLamp<UVLampMechanic>("UVLampMechanic");
    Hold({0.3f, 0.15f, 0});
    int frames = 0;
    // The point is 0.3 and 0.15 from both spots, so only the lock decides which one is cured. The
    // cap of 60 frames ends the loop if S0 never leaves targets.
    while (op->targets.size() == 3 && frames < 60) {
        Frame();
        ++frames;
        if (op->targets.size() == 3) {
            EXPECT_FLOAT_EQ(S(1)->ProgressOnTarget(), 0);
        }
    }
    EXPECT_EQ(S(0)->targetSpriteRenderer->color.a, 0);
    EXPECT_GT(S(1)->ProgressOnTarget(), 0);
    EXPECT_EQ(op->CurrentTarget(), S(1));
    Frame(19);
    Hold({3, 3, 0});
    Frame(19);
    EXPECT_TRUE(op->targets.empty());
    EXPECT_TRUE(haptics.Played().empty());
    Seconds(1.05);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(UVLamp, TheBeamShowsWhileTheLampIsHeldAndTheSpotsKeepTheirProgress) {
    UVLampMechanic* op = MakeLamp<UVLampMechanic>("UVLampMechanic");
    // The drag below relies on one measured tip offset, which a tilt that changes on the way would
    // spoil.
    op->leftRotationZ = op->rightRotationZ = 0;
    PressAt(op->transform()->position());
    EXPECT_TRUE(Object("Beam")->activeSelf());
    Seconds(0.4);
    const engine::Vec3 tipFromTool = op->WorkingPoint() - op->transform()->position();
    DragTo(engine::Vec3{3, 3, 0} - tipFromTool, 10);
    Frame(3);
    const float cured = S(2)->ProgressOnTarget();
    EXPECT_GT(cured, 0);
    Release();
    EXPECT_FALSE(Object("Beam")->activeSelf());
    Frame(5);
    EXPECT_FLOAT_EQ(S(2)->ProgressOnTarget(), cured);
}

TEST_F(UVLamp, TheSecondLampHasNoLockWorksAtHalfSpeedAndFadesTheSpotAndItsChild) {
    UVLampForToothPateMechanic* op = MakeLamp<UVLampForToothPateMechanic>("UVLampForToothPateMechanic");
    EXPECT_EQ(op->OperationType(), office::EToothOperation::RemoveMicrobesMechanic1);
    Hold({0.1f, 0, 0});
    Frame(12);  // 0.2 s at 1.5 a second
    EXPECT_NEAR(S(0)->ProgressOnTarget(), 0.3f, 1e-3f);
    // This fade starts from full alpha, 1 - 0.3 = 0.7, not from 0.5 as with the first lamp.
    EXPECT_NEAR(S(0)->targetSpriteRenderer->color.a, 0.7f, 1e-3f);
    auto* child = Object("Spots")->transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
    EXPECT_NEAR(child->color.a, 0.7f, 1e-3f);
    Hold({0.6f, 0.2f, 0});  // no lock: S1 is cured at once
    Frame();
    EXPECT_GT(S(1)->ProgressOnTarget(), 0);
}

}  // namespace
