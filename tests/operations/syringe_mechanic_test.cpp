#include "operations/syringe_mechanic.h"

#include <gtest/gtest.h>

#include "office_tool_fixture.h"

namespace {


// The syringe stage: the tool (3) and, beside it, the graphic root (20) with the inactive graphic
// (21: the needle's tip 2.5 below it, the plunger 23 with its drop 24) and the pus spot at
// (0.2, 1.5), where the tip is when the syringe is at its fixed place (0.2, 4).
constexpr const char* kSyringe = R"([{"id": 1, "name": "Stage", "active": false, "children": [
    {"id": 2, "name": "Tool", "transform": {"position": [3, -2, 0]}, "components": [
       {"id": 4, "type": "BoxCollider2D", "fields": {"size": [2, 2]}},
       {"id": 3, "type": "SyringeMechanic", "fields": {"graphicObject": 21, "toolWorkAreaObject": 22,
          "secondaryGraphicObject": 23, "targets": [30], "deviations": [0.3, 0.3],
          "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}}]},
    {"id": 20, "name": "GraphicRoot", "transform": {"position": [3, -2, 0]}, "children": [
       {"id": 21, "name": "Graphic", "active": false, "children": [
          {"id": 22, "name": "Tip", "transform": {"position": [0, -2.5, 0]}},
          {"id": 23, "name": "Plunger", "transform": {"position": [0, 0.5, 0]}, "children": [
             {"id": 24, "name": "Drop", "active": false}]}]}]},
    {"id": 30, "name": "Spot", "transform": {"position": [0.2, 1.5, 0]}, "components": [
       {"id": 31, "type": "SpriteRenderer"}]}]},
  {"id": 90, "name": "Recorder", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "scene"}}]}])";

struct Syringe : testing_operations::OfficeToolFixture {
    operations::SyringeMechanic* op = nullptr;
    engine::Transform* root = nullptr;
    engine::Transform* plunger = nullptr;
    engine::SpriteRenderer* spot = nullptr;

    Syringe() {
        auto roots = Build(kSyringe);
        engine::Transform* stage = roots.at(0)->transform();
        op = stage->Find("Tool")->gameObject()->GetComponent<operations::SyringeMechanic>();
        root = stage->Find("GraphicRoot");
        plunger = root->Find("Graphic")->Find("Plunger");
        spot = stage->Find("Spot")->gameObject()->GetComponent<engine::SpriteRenderer>();
        Follow(op);
        roots.at(0)->SetActive(true);  // the antiseptic's end shows the syringe
        Frame();
    }
};

TEST_F(Syringe, ActivatedTheStageRunsAndTheGraphicRootFollowsThePickedTool) {
    EXPECT_TRUE(op->graphicObject->activeSelf());
    EXPECT_TRUE(op->IsMechanicActive());
    EXPECT_FLOAT_EQ(op->EndPos().x, 0.2f);
    HoldToolAt(op, {4, -1, 0});
    Frame();
    EXPECT_EQ(root->position(), (engine::Vec3{4, -1, 0}));
    // A release keeps the syringe picked: it works on while it glides back.
    op->OnRelease({});
    EXPECT_TRUE(op->IsToolPicked());
    Seconds(0.6);
    EXPECT_EQ(root->position(), (engine::Vec3{3, -2, 0}));
}

TEST_F(Syringe, AtTheSpotItLocksOnAtItsPlaceTiltsInjectsAndTheSpotFadesAway) {
    HoldToolAt(op, {0.3f, 3.9f, 0});  // the root follows, then the tip is on the spot
    Frame(2);
    EXPECT_TRUE(op->IsTargetFinded());
    EXPECT_FALSE(op->isMovingEnabled);
    EXPECT_EQ(op->transform()->localPosition(), (engine::Vec3{0.2f, 4, 0}));
    EXPECT_EQ(root->localPosition(), (engine::Vec3{0.2f, 4, 0}));
    op->OnRelease({});
    op->OnClick({});
    Seconds(0.3);
    EXPECT_NEAR(op->graphicObject->transform()->localEulerAngles().z, -35, 0.5f);
    EXPECT_EQ(op->transform()->localPosition(), (engine::Vec3{0.2f, 4, 0}));  // released, not returned
    EXPECT_TRUE(plunger->GetChild(0)->gameObject()->activeSelf());
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 0);  // reported as the fade starts, the spot still opaque

    Seconds(2);
    EXPECT_NEAR(plunger->localPosition().y, 0.35f, 1e-3f);
    EXPECT_FLOAT_EQ(spot->color.a, 0);
    EXPECT_EQ(spot->transform()->localScale(), (engine::Vec3{0, 0, 0}));
    EXPECT_FALSE(op->IsMechanicActive());
    EXPECT_EQ(Marks("end"), 0);
    Seconds(1.05);
    EXPECT_EQ(Marks("end"), 1);
}

TEST_F(Syringe, AFingerStillMovingAfterTheLockOnNeitherTurnsNorShiftsTheSyringe) {
    HoldToolAt(op, {0.3f, 3.9f, 0});
    Frame(2);
    ASSERT_TRUE(op->IsTargetFinded());
    engine::Transform* graphic = op->graphicObject->transform();
    for (int frame = 0; frame < 30; ++frame) {  // a child's finger wiggles on through the tilt
        op->OnDrag({});
        Frame();
    }
    op->OnDrag({});
    EXPECT_NEAR(graphic->localEulerAngles().z, -35, 0.5f);
    EXPECT_EQ(graphic->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(root->localPosition(), (engine::Vec3{0.2f, 4, 0}));
}

}  // namespace
