#include "operations/x_ray_mechanic.h"

#include <gtest/gtest.h>

#include "office_tool_fixture.h"

namespace {

// The scanner (a tool with its lens 1 above its origin) and its red spot in the mouth.
struct XRay : testing_operations::OfficeToolFixture {
    operations::XRayMechanic* op = nullptr;
    engine::SpriteRenderer* spot = nullptr;

    XRay() {
        auto roots = BuildTool(R"({"id": 3, "type": "XRayMechanic", "fields": {)" + BaseFields() +
                                             R"(, "deviations": [0.5, 0.5], "redPoint": 61, "redPointPulsatingCount": 2,
                                               "redPointPulsatingScaleOffset": 0.2, "scaleCoefficientAfterPressing": 1.5,
                                               "onEndMechanic": )" + Mark("end") + "}}",
                                         R"(, {"id": 60, "name": "Spot", "active": false,
                                               "components": [{"id": 61, "type": "SpriteRenderer"}]})");
        op = roots.at(0)->GetComponent<operations::XRayMechanic>();
        spot = roots.at(1)->GetComponent<engine::SpriteRenderer>();
        Follow(op);
        op->StartMechanic();
        Frame();
    }
    engine::Vec3 Spot() const { return spot->transform()->position(); }
};

TEST_F(XRay, TheSpotIsThePatientsXRayToothAndTheHintPointsAtIt) {
    EXPECT_TRUE(spot->gameObject()->activeSelf());
    EXPECT_EQ(spot->transform()->localPosition(), (engine::Vec3{1.5f, 0.5f, 0}));
    EXPECT_EQ(spot->sprite, patient->xrayToothSprite);
    EXPECT_FLOAT_EQ(op->EndPos().x, Spot().x);
    EXPECT_FLOAT_EQ(op->EndPos().y, Spot().y);
}

// The lens is under the finger wherever the finger took the scanner, so the lens finds the spot.
TEST_F(XRay, OnlyTheLensFindsTheSpot) {
    HoldToolAt(op, Spot());  // the origin on the spot, the lens 1 above it
    Frame(5);
    EXPECT_FALSE(op->IsTargetFinded());
    EXPECT_TRUE(op->isMovingEnabled);

    HoldTipAt(op, Spot() + engine::Vec3{0.5f, 0, 0});  // the edge of the box is outside
    Frame();
    EXPECT_FALSE(op->IsTargetFinded());

    HoldTipAt(op, Spot() + engine::Vec3{0.45f, -0.45f, 0});
    Frame();
    EXPECT_TRUE(op->IsTargetFinded());
    EXPECT_TRUE(op->IsAnimated());
    EXPECT_FALSE(op->isMovingEnabled);
    const engine::Vec3 graphic = op->graphicObject->transform()->position();
    EXPECT_NEAR(graphic.x, Spot().x, 1e-4f);
    EXPECT_NEAR(graphic.y, Spot().y, 1e-4f);
}

TEST_F(XRay, AfterTheLockOnTheScannerGrowsOnTheSpotWhileItBlinksRedThenEndsAtOnce) {
    const engine::Vec3 s = op->graphicObject->transform()->localScale();
    HoldTipAt(op, Spot());
    Frame();
    const engine::Vec3 lockedAt = op->transform()->position();
    op->OnRelease({});  // ignored: no drop, no return
    op->OnClick({});
    EXPECT_TRUE(op->IsToolPicked());
    Seconds(0.5);
    EXPECT_LT(spot->color.g, 0.9f);  // turning red
    EXPECT_EQ(op->transform()->position(), lockedAt);
    EXPECT_EQ(Marks("end"), 0);

    Seconds(0.55);
    const engine::Vec3 grown = op->graphicObject->transform()->localScale();
    EXPECT_NEAR(grown.x, s.x * 1.5f + 0.5f, 1e-3f);
    EXPECT_NEAR(grown.y, s.y * 1.5f + 0.5f, 1e-3f);
    EXPECT_NEAR(grown.z, s.z * 1.5f, 1e-3f);
    EXPECT_FALSE(op->IsMechanicActive());
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1);
    EXPECT_EQ(Marks("end"), 1);  // EndMechanic(0): the end event follows at once

    // A second visit does nothing: no new growth, no second end.
    HoldTipAt(op, Spot() + engine::Vec3{3, 3, 0});
    Frame();
    HoldTipAt(op, Spot());
    Seconds(1.5);
    EXPECT_EQ(op->graphicObject->transform()->localScale(), grown);
    EXPECT_EQ(Marks("end"), 1);
}

TEST_F(XRay, BeforeTheLockOnAReleaseSendsTheScannerBack) {
    const engine::Vec3 rest = op->transform()->localPosition();
    HoldTipAt(op, Spot() + engine::Vec3{2, 2, 0});
    Frame();
    op->OnRelease({});
    EXPECT_FALSE(op->IsToolPicked());
    Seconds(0.6);
    EXPECT_EQ(op->transform()->localPosition(), rest);
}

}  // namespace
