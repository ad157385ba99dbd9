/*
 * Follows the pus search through its two instances of one class: the main tool, which looks for
 * the patient's mouth, and the mini-game tool in the close-up, which looks for pus points. Finding
 * the spot locks the tool; after two waits of about a second the next stage is shown and the tool
 * hides itself. The main instance raises its end event when it is activated again after its spot
 * is gone. The constructor builds both and starts the main one, while the mini-game tool stays
 * inactive until its object and the close-up are switched on.
 */
#include "operations/remove_pus_mechanic.h"

#include <gtest/gtest.h>

#include "office_tool_fixture.h"

namespace {


// The main search tool, and the close-up: a view holder (70) with the view (71) and the
// mini-game tool (72, its graphic 73 inactive), whose pus points A (1, 1) and B (1.2, 1.2) are
// both within its tolerance of (1.1, 1.1); the antiseptic (80) and the syringe view (81).
struct RemovePus : testing_operations::OfficeToolFixture {
    operations::RemovePusMechanic* op = nullptr;
    operations::RemovePusMechanic* mini = nullptr;
    std::vector<engine::GameObject*> roots;

    RemovePus() {
        roots = BuildTool(R"({"id": 3, "type": "RemovePusMechanic", "fields": {)" + BaseFields() +
                              R"(, "deviations": [0.5, 0.5], "removePusMiniGame": 72, "removePusMiniGameView": 71,
                                "throatObject": 95, "throatHintSpeed": 0.25, "throatHintFadeValue": 0.8,
                                "scaleCoefficientAfterPressing": 2, "onEndMechanic": )" + Mark("end") + "}}",
                          R"(, {"id": 95, "name": "Throat", "active": false},
                              {"id": 70, "name": "CloseUp", "active": false, "children": [
                                {"id": 71, "name": "View", "active": false},
                                {"id": 72, "name": "MiniTool", "active": false, "transform": {"position": [-4, -3, 0]},
                                 "components": [{"id": 74, "type": "BoxCollider2D"}, {"id": 75, "type": "RemovePusMechanic", "fields": {
                                   "graphicObject": 73, "isMiniGameTool": true, "deviations": [0.3, 0.3],
                                   "targets": [76, 77], "antiseptic": 80, "syringeMiniGameView": 81}}],
                                 "children": [{"id": 73, "name": "MiniGraphic", "active": false}]},
                                {"id": 76, "name": "A", "transform": {"position": [1, 1, 0]}},
                                {"id": 77, "name": "B", "transform": {"position": [1.2, 1.2, 0]}}]},
                              {"id": 80, "name": "Antiseptic", "active": false},
                              {"id": 81, "name": "SyringeView", "active": false})");
        op = roots.at(0)->GetComponent<operations::RemovePusMechanic>();
        // Reached through its parent because Object searches the roots alone. It is found although
        // both it and the close-up are inactive.
        mini = Object("CloseUp")->transform()->Find("MiniTool")->gameObject()->GetComponent<operations::RemovePusMechanic>();
        Follow(op);
        op->StartMechanic();
        Frame();
    }
    // Gives nullptr for an unknown name, and the tests use the result unchecked, so a renamed root
    // must be renamed in them too.
    engine::GameObject* Object(const std::string& name) const {
        for (engine::GameObject* root : roots)
            if (root->name() == name) return root;
        return nullptr;
    }
    engine::Vec3 Mouth() const { return driver->skeletonCharacterMouth->transform()->position(); }
};

TEST_F(RemovePus, TheMainSearchLooksForThePatientsMouthWithItsLens) {
    // No targets are listed in the main tool's fields; the one found here is the mouth held by the
    // driver.
    ASSERT_EQ(op->targets.size(), 1u);
    EXPECT_EQ(op->targets[0].Get(), driver->skeletonCharacterMouth->transform());
    EXPECT_FLOAT_EQ(op->EndPos().x, 2);
    EXPECT_TRUE(Object("Throat")->activeSelf());

    // With the lens 1 above the origin, the working point is at (2, 2), 1 off the mouth and beyond
    // the tolerance of 0.5. The search measures from the lens, not the origin.
    HoldToolAt(op, Mouth());  // the tool's origin on the mouth, the lens 1 above it
    Frame(3);
    EXPECT_FALSE(op->IsTargetFinded());
    HoldTipAt(op, Mouth() + engine::Vec3{0.4f, 0.4f, 0});
    Frame();
    EXPECT_TRUE(op->IsTargetFinded());
    EXPECT_FALSE(op->isMovingEnabled);
}

TEST_F(RemovePus, TheThroatHintPulsesWhileTheMainToolIsHeld) {
    // The tool's fields name a throatObject but no throatHint, so set-up has to supply this one.
    engine::SpriteRenderer* throat = op->throatHint.Get();
    ASSERT_NE(throat, nullptr);
    PressAt(op->transform()->position());
    // Samples fall near the turning points of a pulse of 0.25 s each way. The press may add a
    // frame, hence the loose bounds.
    Seconds(0.25);
    EXPECT_GT(throat->color.a, 0.6f);  // towards 0.8 in 0.25 s
    Seconds(0.25);
    EXPECT_LT(throat->color.a, 0.2f);  // and back
    Seconds(0.25);
    EXPECT_GT(throat->color.a, 0.6f);
    Release();
    Seconds(0.5);
    EXPECT_FLOAT_EQ(throat->color.a, 0);
}

TEST_F(RemovePus, LockedOnTheToolStaysOnTheSpotGrowsAndGivesWayToTheMiniGameASecondLater) {
    const engine::Vec3 s = op->graphicObject->transform()->localScale();
    HoldTipAt(op, Mouth());
    Frame();
    // The tool counts as let go, yet the lock holds it in place, which the position check
    // confirms.
    op->OnRelease({});  // let go: no return
    EXPECT_FALSE(op->IsToolPicked());
    const engine::Vec3 at = op->transform()->position();
    Seconds(1.05);
    EXPECT_EQ(op->transform()->position(), at);
    const engine::Vec3 grown = op->graphicObject->transform()->localScale();
    // A scale of 1 ends at 2.2 in x but at 2 in z: the coefficient of 2 applies to both, the
    // further 1.1 to x and not to z.
    EXPECT_NEAR(grown.x, s.x * 2 * 1.1f, 1e-3f);
    EXPECT_NEAR(grown.z, s.z * 2, 1e-3f);
    // First wait over: the spot is used up and full progress reported, but the close-up is still
    // hidden until the second wait.
    EXPECT_TRUE(op->targets.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1);
    EXPECT_FALSE(Object("CloseUp")->activeSelf());

    Seconds(1.05);
    EXPECT_TRUE(Object("CloseUp")->activeSelf());
    EXPECT_TRUE(mini->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Object("CloseUp")->transform()->Find("View")->gameObject()->activeSelf());
    EXPECT_FALSE(op->gameObject()->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_FALSE(Object("Throat")->activeSelf());
    // Giving way to the mini-game does not end the operation.
    EXPECT_EQ(Marks("end"), 0);

    // Activated again with its spot gone, the main instance ends the operation.
    op->gameObject()->SetActive(true);
    Seconds(1.05);
    EXPECT_EQ(Marks("end"), 1);
}

TEST_F(RemovePus, TheMiniGameTakesTheFirstPointInListOrderAndShowsTheAntisepticAndTheSyringeView) {
    // The holder and the tool are both inactive at first, so both must be switched on. Activation
    // alone starts the mini-game; StartMechanic is not called.
    Object("CloseUp")->SetActive(true);
    mini->gameObject()->SetActive(true);
    Frame();
    EXPECT_TRUE(mini->IsMechanicActive());
    EXPECT_TRUE(mini->graphicObject->activeSelf());
    engine::GameObject* a = Object("CloseUp")->transform()->Find("A")->gameObject();
    // 0.1 off both A and B, within 0.3 of either, so the order in the list decides.
    HoldTipAt(mini, {1.1f, 1.1f, 0});
    Frame();
    EXPECT_EQ(mini->CurrentTarget(), a->transform());
    Seconds(2.1);
    EXPECT_TRUE(Object("Antiseptic")->activeSelf());
    EXPECT_TRUE(Object("SyringeView")->activeSelf());
    EXPECT_FALSE(mini->gameObject()->activeSelf());
    // Destruction takes effect with a frame, so A is looked up after one.
    Frame();
    EXPECT_EQ(Object("CloseUp")->transform()->Find("A"), nullptr);  // the found point goes with the tool
    ASSERT_EQ(mini->targets.size(), 1u);
    EXPECT_EQ(mini->targets[0]->name(), "B");
}

}  // namespace
