#include <gtest/gtest.h>

#include <vector>

#include "operations/tooth_stone_mechanic.h"
#include "operations/tooth_stone_target.h"
#include "shell/accessibility.h"
#include "spot_fixture.h"
#include "shell/run_for.h"

namespace {

using operations::ToothStoneMechanic;

// Three spots: A at (0, 0), B at (1.2, 0.3) (beside A as in one row of teeth: more than twice the
// box away in x, within it in y) and
// C at (3, 3), components 62, 66 and 70; the working box is 0.5 x 0.5 around each.
struct ToothStone : testing_operations::SpotFixture {
    ToothStoneMechanic* op = nullptr;
    engine::ParticleSystem* particles = nullptr;

    void Make(const std::string& targets = "[62, 66, 70]") {
        op = SpotFixture::Make<ToothStoneMechanic>(
            Operation("ToothStoneMechanic", R"("deviations": [0.5, 0.5], "toolParticle": 81, "targets": )" + targets),
            Spots("ToothStoneTarget", {{0, 0}, {1.2f, 0.3f}, {3, 3}}));
        particles = Particles();
    }
    operations::ToothStoneTarget* Spot(const char* name) const {
        return SpotFixture::Spot<operations::ToothStoneTarget>(name[0] - 'A');
    }
    bool Ended() const { return Ends() == 1; }
};

TEST_F(ToothStone, SetupShowsTheSpotsWithTheirToothOutlinesOffAndAimsTheHintAtTheFirst) {
    Make("[66, 62]");
    EXPECT_TRUE(roots.at(1)->activeSelf());
    EXPECT_EQ(op->StartTargetsCount(), 2);
    EXPECT_FLOAT_EQ(op->EndPos().x, 1.2f);
    EXPECT_FLOAT_EQ(op->EndPos().y, 0.3f);
    EXPECT_EQ(op->OperationType(), office::EToothOperation::ToothStoneMechanic);
}

TEST_F(ToothStone, CleansTheLockedSpotOnlyWhileThePointIsInItsBox) {
    Make();
    operations::ToothStoneTarget* a = Spot("A");
    Hold({0.3f, -0.3f, 0});
    Frame(6);  // 0.1 s at 3 a second
    EXPECT_EQ(op->CurrentTarget(), a);
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
    EXPECT_NEAR(a->targetSpriteRenderer->color.a, 0.7f, 1e-3f);
    EXPECT_TRUE(particles->isEmitting());

    // Out of the box in x only: no work, particles off, the lock holds.
    Hold({0.8f, 0, 0});
    Frame(6);
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_EQ(op->CurrentTarget(), a);

    // The box edge itself is outside (strict test).
    Hold({0.5f, 0, 0});
    Frame(3);
    EXPECT_NEAR(a->ProgressOnTarget(), 0.3f, 1e-3f);

    // More than twice the box away on both axes frees the lock.
    Hold({-1.1f, -1.1f, 0});
    Frame();
    EXPECT_FALSE(op->CurrentTarget());
}

TEST_F(ToothStone, ANeighbourWaitsWhileThePointIsNearTheLockAndStartsOnceItIsTwiceTheBoxAwayOnEitherAxis) {
    Make();
    Hold({0, 0, 0});
    Frame(3);
    Hold({0.8f, 0.3f, 0});  // on B's edge, out of A's box but within twice it on both axes
    Frame(6);
    EXPECT_EQ(op->CurrentTarget(), Spot("A"));
    EXPECT_FLOAT_EQ(Spot("B")->ProgressOnTarget(), 0);

    Hold({1.2f, 0.3f, 0});  // on B: twice A's box away in x only, as when moved along the row
    Frame(2);
    EXPECT_EQ(op->CurrentTarget(), Spot("B"));
    EXPECT_GT(Spot("B")->ProgressOnTarget(), 0);
    EXPECT_NEAR(Spot("A")->ProgressOnTarget(), 0.15f, 1e-3f);  // kept for later

    Hold({1.2f, 1.35f, 0});  // twice B's box away in y only
    Frame();
    EXPECT_FALSE(op->CurrentTarget());
}

TEST_F(ToothStone, OverlappingSpotsAreCleanedInListOrderWithinTheSameFrame) {
    Make();
    op->deviations = {1, 1};  // boxes wide enough for one point to be on A and B
    Hold({0.6f, 0.15f, 0});
    int frames = 0;
    while (op->targets.size() == 3 && frames < 60) {
        Frame();
        ++frames;
        if (op->targets.size() == 3) {
            EXPECT_FLOAT_EQ(Spot("B")->ProgressOnTarget(), 0);
        }
    }
    EXPECT_GE(frames, 18);  // 0.9 is passed after about 0.3 s
    EXPECT_LE(frames, 19);
    EXPECT_FLOAT_EQ(Spot("A")->ProgressOnTarget(), 1);
    EXPECT_FLOAT_EQ(Spot("A")->targetSpriteRenderer->color.a, 0);
    EXPECT_GT(Spot("B")->ProgressOnTarget(), 0);  // taken up in the frame A was done
    EXPECT_EQ(op->CurrentTarget(), Spot("B"));
    EXPECT_FLOAT_EQ(op->EndPos().x, 1.2f);
}

TEST_F(ToothStone, TheLastSpotDoneRewardsAndEndsTheOperationASecondLater) {
    Make("[62, 70]");
    Hold({0, 0, 0});
    Frame(30);
    EXPECT_EQ(op->targets.size(), 1u);
    EXPECT_FALSE(op->IsFinished());
    Hold({3, 3, 0});
    for (int frames = 0; !op->targets.empty() && frames < 60; ++frames) Frame();
    EXPECT_TRUE(op->targets.empty());
    EXPECT_TRUE(op->IsFinished());
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1);  // the last report is at least (1 + 0.9) / 2, shown as full
    const std::size_t reported = reports.size();
    Frame(10);
    EXPECT_EQ(reports.size(), reported);  // nothing is reported once the list is empty

    Seconds(0.8);
    EXPECT_FALSE(Ended());
    Seconds(0.1);
    EXPECT_TRUE(Ended());
}

TEST_F(ToothStone, ReleasingStopsTheParticlesAndKeepsTheProgress) {
    Make();
    Hold({0, 0, 0});
    Frame(3);
    op->ChangeHand(office::HandStep::Drop);
    Frame();
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_NEAR(Spot("A")->ProgressOnTarget(), 0.15f, 1e-3f);
}

TEST_F(ToothStone, PlayedWithAFingerTheSpotUnderTheTipIsCleaned) {
    Make("[62]");
    op->leftRotationZ = op->rightRotationZ = 0;  // no tilt, so the tip keeps its place on the tool
    PressAt(op->transform()->position());
    Seconds(0.5);  // the graphic settles under the finger at its held scale
    // The finger is on the tool's origin; drag it so that the tip ends on A at (0, 0).
    const engine::Vec3 tipFromTool = op->WorkingPoint() - op->transform()->position();
    DragTo(engine::Vec3{0, 0, 0} - tipFromTool, 20);
    Frame(25);
    EXPECT_TRUE(op->targets.empty());
    Release();
    Seconds(1.05);
    EXPECT_TRUE(Ended());
}

TEST_F(ToothStone, PressHintsTheSpotsTeethAndHidesTheIcon) {
    Make();
    EXPECT_EQ(op->TargetPositions().size(), 3u);
    PressAt(op->transform()->position());
    EXPECT_FALSE(op->iconObject->activeSelf());
    EXPECT_TRUE(op->IsToolPicked());
}

// Steady hands for the run, off again after the test.
struct SteadyToothStone : ToothStone {
    shell_test::RunFor run{{.steadyHands = true}};
};

TEST_F(ToothStone, WithSteadyHandsASpotAcceptsThePointHalfAgainFartherAway) {
    const struct {
        bool steady;
        float x;
        bool works;
    } cases[] = {{false, 0.6f, false}, {true, 0.6f, true}, {true, 0.74f, true}, {true, 0.76f, false}};
    Make("[62]");
    shell_test::RunFor run;
    for (const auto& c : cases) {
        run.options.access.steadyHands = c.steady;
        const float before = Spot("A")->ProgressOnTarget();
        Hold({c.x, 0, 0});
        Frame(2);
        EXPECT_EQ(Spot("A")->ProgressOnTarget() > before, c.works) << c.steady << " at " << c.x;
    }
}

TEST_F(SteadyToothStone, AToolLetGoOverItsSpotStaysThereUntilTheSpotIsDoneThenGoesBack) {
    Make("[62, 70]");
    op->leftRotationZ = op->rightRotationZ = 0;
    const engine::Vec3 rest = op->transform()->position();
    PressAt(rest);
    Seconds(0.5);
    const engine::Vec3 tipFromTool = op->WorkingPoint() - op->transform()->position();
    DragTo(engine::Vec3{0, 0, 0} - tipFromTool, 20);
    Release();  // at once: A has only just begun
    EXPECT_TRUE(op->IsFinishingStep());
    EXPECT_LT(Spot("A")->ProgressOnTarget(), 0.9f);
    Seconds(0.4);
    EXPECT_EQ(op->targets.size(), 1u);  // A done; C is left for the next pick-up
    EXPECT_FALSE(op->IsFinishingStep());
    EXPECT_FALSE(op->IsToolPicked());
    Seconds(1);
    EXPECT_NEAR((op->transform()->position() - rest).Length(), 0, 1e-3f);
}

TEST_F(SteadyToothStone, AToolLetGoBesideEverySpotGoesBackAtOnce) {
    Make("[62]");
    PressAt(op->transform()->position());
    Seconds(0.5);
    Release();
    EXPECT_FALSE(op->IsFinishingStep());
    EXPECT_FALSE(op->IsToolPicked());
}

}  // namespace
