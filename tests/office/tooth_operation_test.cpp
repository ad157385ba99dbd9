/*
 * Plays a scripted finger over one tool and checks how it is picked up, dragged, tilted, put back,
 * hinted, finished and restarted. The fixture builds the tool scene around a minimal operation,
 * and tests either press and drag through the pointer or call the operation directly. Results come
 * back in two ways: a listener collects the reported progress in a list, and the scene-wired end
 * event reaches a recorder on a second root object, which writes to the journal. Tests advance
 * time by running frames, 60 to a second, and press, drag and release run frames of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/input/finger_selectable.h"
#include "engine/render/material.h"
#include "office/input_controller.h"
#include "shell/game_settings.h"
#include "tool_fixture.h"

namespace testing_office {

// A spot that only holds its progress.
class TestTarget : public office::ToolTarget {
    DENTIST_COMPONENT(TestTarget, office::ToolTarget)
public:
    void Hint() override {}
    void DisableHint() override {}
    // Hands the value straight to the base class, so a total can be worked out from numbers the
    // test picks, with no graphics involved.
    void SetProgress(float p) override { SetProgressOnTarget(p); }
};
DENTIST_REGISTER_COMPONENT(TestTarget)

// An operation whose targets the test drives by hand.
class TestOperation : public office::ToothOperation {
    DENTIST_COMPONENT(TestOperation, office::ToothOperation)
public:
    // The runtime state the tests look at.
    using ToothOperation::_dragTranslate, ToothOperation::_selectable, ToothOperation::indicatorBlinkroutine,
        ToothOperation::isDragged, ToothOperation::isHintEnabled, ToothOperation::isPressed,
        ToothOperation::startGraphicsLocalPosition, ToothOperation::startHintPos, ToothOperation::startLocalPos,
        ToothOperation::startToolPosition;

    int setupCalls = 0;
    office::EToothOperation OperationType() const override { return office::EToothOperation::ShowelMechanic; }
    // Makes no targets; it counts the call and sets endPos, the world point where the idle hint
    // has to arrive.
    void SetupTargets() override {
        ++setupCalls;
        endPos = {2, 1};
    }
};
// The scene JSON names this type by a string, so it has to be registered before the fixture builds
// its scene.
DENTIST_REGISTER_COMPONENT(TestOperation)

namespace {

struct ToothOperationTest : ToolFixture {
    std::vector<std::string> journal;
    // When the end event fires, the recorder's label and the argument land in the journal as
    // "driver:end", the string Ended() looks for. The recorder sits on a root of its own, so it is
    // still there after a test destroys the tool.
    std::vector<engine::GameObject*> roots = Build(ToolScene(
        R"({"id": 3, "type": "TestOperation", "fields": {)" + BaseFields() +
            R"(, "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}})",
        R"(, {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})"));
    // Members are initialised in the order they are declared: roots builds the scene, then tool,
    // op and graphic each read the one before. Moving one above its source would read an unset
    // value.
    engine::GameObject* tool = roots.at(0);
    TestOperation* op = tool->GetComponent<TestOperation>();
    engine::Transform* graphic = op->graphicObject->transform();
    // Shared with the listener, which can outlive the fixture's members (the engine goes last).
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();
    std::vector<float>& reports = *progress;

    ToothOperationTest() {
        testing_core::Recorder::journal = &journal;
        op->OnMechanicProgress.Subscribe([progress = progress](float v) { progress->push_back(v); });
        Frame();
    }
    // The journal pointer is static and the engine base outlives this struct's members, so the
    // pointer is cleared before the vector dies.
    ~ToothOperationTest() override { testing_core::Recorder::journal = nullptr; }
    engine::Vec3 ToolAt() const { return tool->transform()->position(); }
    // Signed degrees: the tilt test expects -15 here, not 345.
    float GraphicZ() const { return graphic->localEulerAngles().z; }
    bool Ended() const { return std::find(journal.begin(), journal.end(), "driver:end") != journal.end(); }
};

void ExpectNear(engine::Vec3 a, engine::Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(ToothOperationTest, CreationKeepsTheAuthoredPoseAndSharesOneSetOfTouchObjects) {
    EXPECT_EQ(op->setupCalls, 1);
    ExpectNear(op->startToolPosition, {-5, -3, 0});
    ExpectNear(op->startLocalPos, {-5, -3, 0});
    ExpectNear(op->startHintPos, {0, 0.5f, 0});
    EXPECT_TRUE(op->IsMechanicActive());
    EXPECT_TRUE(op->isMovingEnabled);
    ASSERT_TRUE(op->_selectable && op->_dragTranslate);
    // The touch objects are filed under the base type ToothOperation, not under TestOperation.
    const office::SharedTouch& touch = office::TouchGestures::Of<office::ToothOperation>();
    EXPECT_TRUE(touch.fingerDown && touch.selectByFinger && touch.touchDetector);

    // A second tool reuses the shared objects.
    auto shared = touch.fingerDown.Get();
    Build(R"([{"id": 1, "name": "Other", "components": [{"id": 2, "type": "TestOperation"}]}])");
    EXPECT_EQ(touch.fingerDown.Get(), shared);
}

TEST_F(ToothOperationTest, PressPicksTheToolUpAndScalesTheGraphicWhileHeld) {
    PressAt(ToolAt());
    EXPECT_TRUE(op->IsToolPicked());
    EXPECT_TRUE(op->isPressed);
    EXPECT_FALSE(op->iconObject->activeSelf());
    EXPECT_FALSE(op->indicatorBlinkroutine.IsRunning());
    EXPECT_TRUE(op->_selectable->isSelected());
    // A full second lets the scale finish easing, so the settled values can be checked closely.
    Seconds(1);
    ExpectNear(graphic->localScale(), {1.8f, 1.8f, 1.8f});
    // The anchor (0.5 up the graphic, 0.9 at the held scale, turned with the tilt) is under the finger.
    ExpectNear(op->afterPressedInstrumentPosAndRotation->position(), ToolAt());

    Release();
    EXPECT_FALSE(op->_selectable->isSelected());
    Seconds(1);
    ExpectNear(graphic->localScale(), {1, 1, 1});
}

TEST_F(ToothOperationTest, HeldToolFollowsTheFingerInWorldSpace) {
    // Saved first, since ToolAt() reads the live position and changes with the drag.
    const engine::Vec3 start = ToolAt();
    PressAt(start);
    DragTo(start + engine::Vec3{3, 2, 0});
    ExpectNear(ToolAt(), start + engine::Vec3{3, 2, 0});
    EXPECT_TRUE(op->isDragged);

    // A finger that did not start on the tool moves nothing.
    Release();
    // The tool has to be back at its start before the next press, or the last check would measure
    // the return instead.
    Seconds(1);
    // The collider is 2 x 2 around (-5, -3), so it spans x -6 to -4 and y -4 to -2, and this press
    // misses it.
    PressAt({5, 4, 0});
    DragTo({6, 4, 0});
    ExpectNear(ToolAt(), start);
}

TEST_F(ToothOperationTest, TiltFollowsThePointersHorizontalPosition) {
    struct Case {
        float screenX;
        float z;
    };
    // The tilt runs linearly from 30 at the left edge to -30 at the right: z = 30 - 60 * x / 1920,
    // so x 1440 gives 30 - 45 = -15.
    for (Case c : {Case{0, 30}, Case{960, 0}, Case{1440, -15}, Case{1920, -30}}) {
        PressAt(ToolAt());
        // The inverse of Screen(): pixel 1440 is world x 4.8. The height stays at the tool's own
        // -3, so the drag is purely horizontal.
        const engine::Vec3 finger{(c.screenX - 960) / 100, -3, 0};
        DragTo(finger);
        EXPECT_NEAR(GraphicZ(), c.z, 1e-3f) << "pointer x " << c.screenX;
        // Once the graphic has glided in, the tool turns about the anchor, which stays under the
        // finger (within the last of the scale's easing).
        Seconds(0.25);
        ExpectNear(op->afterPressedInstrumentPosAndRotation->position(), finger, 0.02f);
        Release();
        // Lets the tool return, so that the next case presses it at rest.
        Seconds(1);
    }
}

TEST_F(ToothOperationTest, ReleasePutsToolAndGraphicBackOverTheReturnTime) {
    const float returnTime = shell::GameSettings::Get().TOOLS_RETURN_TIME;
    PressAt(ToolAt());
    DragTo({1, 1, 0});
    Release();
    EXPECT_FALSE(op->IsToolPicked());
    EXPECT_FALSE(op->isPressed);
    Seconds(returnTime / 2);
    EXPECT_GT(engine::Vec3::Distance(ToolAt(), op->startToolPosition), 0.1f);
    // The 0.05 s on top carries the wait past the end of the return, whatever is lost in rounding
    // to whole frames.
    Seconds(returnTime / 2 + 0.05);
    ExpectNear(ToolAt(), op->startToolPosition);
    ExpectNear(graphic->localPosition(), op->startGraphicsLocalPosition);
    EXPECT_NEAR(GraphicZ(), 0, 1e-3f);
    EXPECT_FALSE(op->IsAnimated());
}

TEST_F(ToothOperationTest, TapLeavesTheToolInPlaceWithTheGraphicAtRest) {
    PressAt(ToolAt());
    // The finger lifts one frame after the press, before the scale has settled, so the release has
    // to undo a pick-up that is only partly done.
    Release();
    Seconds(1);
    ExpectNear(ToolAt(), op->startToolPosition);
    ExpectNear(graphic->localPosition(), op->startGraphicsLocalPosition);
    ExpectNear(graphic->localScale(), {1, 1, 1});
}

TEST_F(ToothOperationTest, PressDoesNothingWhileMovingIsDisabled) {
    op->DisableMoving();
    PressAt(ToolAt());
    Frame(5);
    EXPECT_FALSE(op->IsToolPicked());
    EXPECT_FALSE(op->isPressed);
    EXPECT_FALSE(op->_selectable->isSelected());
    // Picking the tool up stops the blink, so a blink still running shows that the press had no
    // such effect.
    EXPECT_TRUE(op->indicatorBlinkroutine.IsRunning());
    ExpectNear(graphic->localScale(), {1, 1, 1});
    // The finger has to lift here, so that EnableMoving is tried with a fresh press.
    Release();

    op->EnableMoving();
    PressAt(ToolAt());
    EXPECT_TRUE(op->IsToolPicked());
}

TEST_F(ToothOperationTest, OnlyAToolInHandCanBeHeldToFinishItsStep) {
    using office::HandStep, office::ToolHand;
    // Refused from Free: the hand stays as it was and one error is logged. The count is checked
    // again at the end to show that the later steps were accepted.
    op->ChangeHand(HandStep::HoldToFinish);
    EXPECT_EQ(op->Hand(), ToolHand::Free);
    EXPECT_EQ(errors.size(), 1u);

    op->ChangeHand(HandStep::Pick);
    op->ChangeHand(HandStep::HoldToFinish);
    EXPECT_TRUE(op->IsFinishingStep());
    EXPECT_TRUE(op->IsToolPicked());
    op->ChangeHand(HandStep::Press);  // a press takes it back in hand
    EXPECT_EQ(op->Hand(), ToolHand::InHand);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ToothOperationTest, TotalProgressCountsRemovedTargetsAsDone) {
    std::vector<engine::Ref<office::ToolTarget>> targets;
    for (float p : {0.5f, 0.0f, 0.0f}) {
        auto* target = engine::GameObject::Create("Spot")->AddComponent<TestTarget>();
        target->SetProgress(p);
        targets.emplace_back(target);
    }
    reports.clear();
    // An empty list gives no report at all, not a report of full progress.
    op->UpdateTotalProgressWithTargets({}, 4);
    EXPECT_TRUE(reports.empty());
    // Three of the four targets are left, so the missing one counts as 1: (1 + 0.5 + 0 + 0) / 4 =
    // 0.375.
    op->UpdateTotalProgressWithTargets(targets, 4);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NEAR(reports[0], 0.375f, 1e-6f);
}

// _Arc2 holds the part of the ring not yet filled, in degrees: 270 at a quarter of the progress
// and 0 when full.
float RingArc(TestOperation* op) {
    return op->gameObject()->transform()->Find("Ring")->gameObject()->GetComponent<engine::SpriteRenderer>()
        ->material().GetFloat("_Arc2");
}

TEST_F(ToothOperationTest, ProgressOfNineTenthsAndMoreIsShownAndReportedAsFull) {
    struct Case {
        float total, shown;
    };
    // 0.89 and 0.9 lie on either side of the threshold: 0.89 leaves 39.6 degrees of the ring open,
    // 0.9 closes it.
    for (Case c : {Case{0.25f, 0.25f}, Case{0.89f, 0.89f}, Case{0.9f, 1}, Case{0.95f, 1}}) {
        reports.clear();
        op->OnProgress(c.total);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_FLOAT_EQ(reports[0], c.shown) << c.total;
        EXPECT_NEAR(RingArc(op), 360 * (1 - c.shown), 1e-3f) << c.total;
    }
}

TEST_F(ToothOperationTest, EndMechanicRaisesTheSceneWiredEndEventAfterTheDelay) {
    using office::OperationState;
    EXPECT_EQ(op->State(), OperationState::Running);
    // IsFinished() turns true at once, but the operation stays active in Ending until the delay is
    // over. The waits are 54 and 9 frames, so the second group of checks falls at 1.05 s.
    op->EndMechanic(1);
    EXPECT_TRUE(op->IsFinished());
    Seconds(0.9);
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(op->IsMechanicActive());
    EXPECT_EQ(op->State(), OperationState::Ending);
    Seconds(0.15);
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(op->IsMechanicActive());
    EXPECT_EQ(op->State(), OperationState::Ended);

    op->StartMechanic();
    EXPECT_FALSE(op->IsFinished());
    EXPECT_TRUE(op->IsMechanicActive());
    EXPECT_EQ(op->State(), OperationState::Running);
}

TEST_F(ToothOperationTest, EndMechanicOfADestroyedOperationDoesNothing) {
    op->EndMechanic(0.5f);
    engine::Destroy(tool);
    Seconds(1);
    // Reads only the journal, because op and tool now point to destroyed objects.
    EXPECT_FALSE(Ended());
}

TEST_F(ToothOperationTest, StartMechanicShowsAToolTheDriverHadDisabled) {
    // Switches off both the tool object and its graphic, so StartMechanic has to bring back each
    // of them.
    op->Disable();
    EXPECT_FALSE(tool->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    op->StartMechanic();
    EXPECT_TRUE(tool->activeSelf());
    EXPECT_TRUE(op->graphicObject->activeSelf());
    ExpectNear(ToolAt(), op->startToolPosition);
}

TEST_F(ToothOperationTest, HintTravelsToEndPosWhenIdleAndHidesAtTheNextPress) {
    engine::GameObject* hint = op->hintObject.Get();
    // The fixture has already run one frame, so this wait ends at frame 175, or 2.92 s, and the
    // next at frame 187, or 3.12 s.
    Seconds(2.9);
    EXPECT_FALSE(hint->activeSelf());
    Seconds(0.2);  // three idle seconds
    EXPECT_TRUE(hint->activeSelf());
    Seconds(1);
    const engine::Vec3 halfway = hint->transform()->position();
    EXPECT_GT(halfway.x, -5);
    EXPECT_LT(halfway.x, 2);

    PressAt({5, 4, 0});  // anywhere
    EXPECT_FALSE(hint->activeSelf());
    ExpectNear(hint->transform()->localPosition(), op->startHintPos);
    Release();

    // Played to its end the hint arrives at endPos, then goes back and hides.
    office::InputController::Instance()->OnAwaitingNew.Raise();
    // 119 frames, or 1.98 s, is just before the end of the trip; the three frames after the
    // position checks go past it.
    Seconds(1.99);
    EXPECT_NEAR(hint->transform()->position().x, 2, 0.01f);
    EXPECT_NEAR(hint->transform()->position().y, 1, 0.01f);
    Seconds(0.05);
    EXPECT_FALSE(hint->activeSelf());
    ExpectNear(hint->transform()->localPosition(), op->startHintPos);
}

TEST_F(ToothOperationTest, IdleHintWaitsForActiveMechanicAndEnabledHints) {
    // Short of the three idle seconds, so the hint has not come up by itself and the checks below
    // see only what is triggered here.
    Seconds(2.1);
    op->isHintEnabled = false;
    op->ShowToolHint();
    EXPECT_FALSE(op->hintObject->activeSelf());
    op->isHintEnabled = true;
    // Hints are allowed again, so now it is the stopped operation that keeps the event from
    // showing one.
    op->ChangeState(office::OperationStep::Stop);
    office::InputController::Instance()->OnAwaitingNew.Raise();
    EXPECT_FALSE(op->hintObject->activeSelf());
}

TEST_F(ToothOperationTest, IndicatorBlinksBetweenHintColourAndWhiteUntilPickedUp) {
    engine::SpriteRenderer* indicator = op->indicatorSpriteRenderer.Get();
    // Green tells the two colours apart: 0 in the hint colour #FF0000, 1 in white. The minimum is
    // taken only once white has been reached, so the blink must come back to red and not merely
    // start there.
    float whitest = 0, reddestAfterWhite = 1;
    for (int frame = 0; frame < 50; ++frame) {  // one blink of 2 x 0.35 s
        Frame();
        whitest = std::max(whitest, indicator->color.g);
        if (whitest > 0.99f) reddestAfterWhite = std::min(reddestAfterWhite, indicator->color.g);
    }
    EXPECT_GT(whitest, 0.99f);
    EXPECT_LT(reddestAfterWhite, 0.01f);

    PressAt(ToolAt());
    Seconds(op->indicatorBlinkTime + 0.05);
    EXPECT_NEAR(indicator->color.a, 0, 1e-3f);
    // Red is 1 in both blink colours, so the fade-out shows in alpha alone.
    EXPECT_NEAR(indicator->color.r, 1, 1e-3f);
    Seconds(1);
    EXPECT_NEAR(indicator->color.a, 0, 1e-3f);  // the blink has stopped
}

}  // namespace
}  // namespace testing_office
