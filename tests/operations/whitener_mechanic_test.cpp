/*
 * Runs the tool through one whole treatment: contact with the guard, three glow cycles, a success
 * haptic and a delayed end. The fixture builds tool and guard from JSON; the test then places the
 * tool directly and steps time. Events land in the journal and progress in the reports, so order
 * and timing are read from those records.
 */
#include <gtest/gtest.h>

#include "operations/whitener_mechanic.h"
#include "spot_fixture.h"

namespace {

using operations::WhitenerMechanic;

// The guard's place at (0, 0) with its glow; onMoveToEndPos is recorded by the driver.
std::string GuardJson() {
    // The leading comma lets this text follow other objects in a list. The fixture's fields refer
    // to ids 71 and 90, so change them together.
    return R"(, {"id": 70, "name": "Guard", "components": [
        {"id": 71, "type": "WhitenerMechanicTarget", "fields": {"effectSpriteRenderer": 72}},
        {"id": 72, "type": "SpriteRenderer"}]},
      {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

struct Whitener : testing_operations::SpotFixture {
    WhitenerMechanic* op = nullptr;
    Whitener() {
        op = Make<WhitenerMechanic>(Operation("WhitenerMechanic", R"("deviations": [0.5, 0.5], "_whitenerMechanicTarget": 71,
                "onMoveToEndPos": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "guard"}])"),
                                    GuardJson());
    }
    // Holds the tool with its graphic (at the tool's origin) at `point`.
    void HoldGraphic(engine::Vec3 point) {
        op->ChangeHand(office::HandStep::Pick);
        op->transform()->SetPosition(point);
    }
    float Glow() const { return op->_whitenerMechanicTarget->effectSpriteRenderer->color.a; }
};

TEST_F(Whitener, TheGraphicNotTheTipMustReachTheGuardAndAPassingFrameStartsThreeGlowCyclesInThirds) {
    EXPECT_EQ(op->OperationType(), office::EToothOperation::WhitenerMechanic);
    EXPECT_FLOAT_EQ(op->EndPos().x, 0);
    HoldGraphic({0, -1, 0});  // the tip (1 above the graphic) is on the guard: nothing
    Frame(3);
    EXPECT_FALSE(op->IsMechanicInprogress());

    HoldGraphic({0.2f, 0.2f, 0});
    Frame();
    // The cycles below run with the tool far away, so a single frame of contact is enough.
    HoldGraphic({4, 4, 0});  // gone again at once
    EXPECT_TRUE(op->IsMechanicInprogress());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:guard"), 1);
    EXPECT_TRUE(op->TargetPositions().empty());

    Seconds(0.5);
    EXPECT_NEAR(Glow(), 1, 0.05f);
    Seconds(0.45);
    // At 0.95 s the first one-second cycle is still open; the next 0.1 s crosses its end.
    EXPECT_TRUE(reports.empty() || reports.back() == 0);
    Seconds(0.1);
    ASSERT_FALSE(reports.empty());
    EXPECT_NEAR(reports.back(), 1.0f / 3, 1e-4f);
    Seconds(1);
    EXPECT_NEAR(reports.back(), 2.0f / 3, 1e-4f);
    Seconds(1);
    EXPECT_FLOAT_EQ(reports.back(), 1);
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});

    HoldGraphic({0, 0, 0});  // it never runs twice
    Frame();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:guard"), 1);
    // The end comes about two seconds after the third cycle: none at 4.97 s from contact, one at
    // 5.12 s.
    Seconds(1.9);
    EXPECT_EQ(Ends(), 0);
    Seconds(0.15);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
