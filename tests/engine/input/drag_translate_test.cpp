// The touch-gesture layer: a finger selects what it presses, the selection follows the finger in
// world space (or across the screen for UI), and lifting the finger deselects.
#include "engine/core/transform.h"
#include "engine/input/drag_translate.h"
#include "engine/input/finger_down_detector.h"
#include "engine/input/finger_selectable.h"
#include "engine/input/select_by_finger.h"
#include "engine/input/touch_detector.h"
#include "engine/render/presentation_fixture.h"
#include "engine/ui/rect_transform.h"

namespace testing_present {
namespace {

using engine::Vec2;
using engine::Vec3;

// The scene has two world objects with colliders, one of them at depth 3, and a card on a canvas.
// Each has its own selectable, which its DragTranslate requires, so a drag moves only what was
// selected.
struct DragTranslateTest : PresentationFixture {
    engine::GameObject* tool = nullptr;
    engine::GameObject* other = nullptr;
    engine::FingerSelectable* selectable = nullptr;
    std::vector<Vec3> worldDowns;
    std::vector<std::string> events;
    DragTranslateTest() {
        Build(std::string("[") + kCamera + R"(,
            {"name": "Touch", "components": [{"type": "TouchDetector"}, {"id": 9, "type": "FingerDownDetector"},
                                             {"type": "SelectByFinger", "fields": {"fingerDown": 9}}]},
            {"name": "Tool", "transform": {"position": [-2, 1, 3]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"id": 1, "type": "FingerSelectable"},
                {"type": "DragTranslate", "fields": {"requiredSelectable": 1}}]},
            {"name": "Other", "transform": {"position": [4, 0, 0]}, "components": [
                {"type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"id": 2, "type": "FingerSelectable"},
                {"type": "DragTranslate", "fields": {"requiredSelectable": 2}}]},
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}], "children": [
                {"name": "Card", "transform": {"type": "RectTransform", "anchoredPosition": [-600, 300], "sizeDelta": [150, 150]},
                 "components": [{"type": "Image"}, {"id": 3, "type": "FingerSelectable"},
                                {"type": "DragTranslate", "fields": {"requiredSelectable": 3}}]}]}])");
        // The objects exist only after Build, so they are looked up by name here rather than in
        // the member initializers.
        tool = engine::GameObject::Find("Tool");
        other = engine::GameObject::Find("Other");
        selectable = tool->GetComponent<engine::FingerSelectable>();
        // Both listeners write to one list, so the test sees their order as well as their number.
        selectable->onSelected.AddListener([this] { events.push_back("selected"); });
        selectable->onDeselected.AddListener([this] { events.push_back("deselected"); });
        auto* detector = engine::GameObject::Find("Touch")->GetComponent<engine::FingerDownDetector>();
        detector->onWorldPosition.AddListener([this](Vec3 p) { worldDowns.push_back(p); });
    }
};

TEST_F(DragTranslateTest, TheSelectedObjectFollowsTheFingerInWorldSpace) {
    // The collider is one unit wide around (-2, 1), covering x from -2.5 to -1.5 and y from 0.5 to
    // 1.5, so this point hits it 0.2 left of and 0.2 below the centre.
    pointer->Press(ScreenOf(-2.2f, 0.8f));  // off-centre on the tool
    Frame();
    EXPECT_TRUE(selectable->isSelected());
    EXPECT_FALSE(other->GetComponent<engine::FingerSelectable>()->isSelected());
    ASSERT_EQ(worldDowns.size(), 1u);
    EXPECT_NEAR(worldDowns[0].x, -2.2f, 1e-3f);
    // The reported point lies on the plane z = 0, not at the depth of the tool that was hit.
    EXPECT_NEAR(worldDowns[0].z, 0, 1e-4f);
    const Vec2 path[] = {{-1.5f, 0.5f}, {0, 0}, {3.1f, -2.4f}};
    for (Vec2 p : path) {
        pointer->MoveTo(ScreenOf(p.x, p.y));
        // A move is only seen when a frame runs, so each point of the path gets one.
        Frame();
        Vec3 at = tool->transform()->position();
        // The grab offset is kept: the tool stays 0.2 right and 0.2 above the finger, at its depth.
        EXPECT_NEAR(at.x, p.x + 0.2f, 1e-3f);
        // For the last point, y = -2.4 + 0.2 = -2.2.
        EXPECT_NEAR(at.y, p.y + 0.2f, 1e-3f);
        EXPECT_NEAR(at.z, 3, 1e-5f);
    }
    // Compared exactly: an object that is not selected must not move at all.
    EXPECT_EQ(other->transform()->position(), Vec3(4, 0, 0));
    pointer->Release();
    Frame();
    EXPECT_FALSE(selectable->isSelected());
    // The finger is already lifted; the tool has to stay at 3.1 + 0.2 = 3.3 from the last point of
    // the drag.
    pointer->MoveTo(ScreenOf(-4, 3));
    Frame();
    EXPECT_NEAR(tool->transform()->position().x, 3.3f, 1e-3f);  // no longer follows
    EXPECT_EQ(events, (std::vector<std::string>{"selected", "deselected"}));
}

TEST_F(DragTranslateTest, AFingerThatLandsRightAfterALiftDoesNotJumpWhatItTakesByTheGap) {
    pointer->Press(ScreenOf(-2, 1));
    Frame();
    pointer->Release();
    Frame();
    pointer->Press(ScreenOf(4, 0));  // the next frame, far from where the last touch was lifted
    Frame();
    EXPECT_TRUE(other->GetComponent<engine::FingerSelectable>()->isSelected());
    // The gap between the touches is (6, -1). Had it been taken as a drag, this object would now
    // be at (10, -1) instead of where it started.
    EXPECT_EQ(other->transform()->position(), Vec3(4, 0, 0));
    EXPECT_EQ(tool->transform()->position(), Vec3(-2, 1, 3));
}

// The two halves switch off one component each, so each is shown to be enough to prevent a
// selection.
TEST_F(DragTranslateTest, ASwitchedOffSelectorOrSelectableSelectsNothing) {
    engine::GameObject::Find("Touch")->GetComponent<engine::SelectByFinger>()->SetEnabled(false);
    pointer->Press(ScreenOf(-2, 1));
    Frame();
    EXPECT_FALSE(selectable->isSelected());
    // The finger must be lifted and a frame run, so that the second press counts as a new touch.
    pointer->Release();
    Frame();
    // Back on, so that only the disabled selectable can stop the second press.
    engine::GameObject::Find("Touch")->GetComponent<engine::SelectByFinger>()->SetEnabled(true);
    selectable->SetEnabled(false);
    pointer->Press(ScreenOf(-2, 1));
    Frame();
    EXPECT_FALSE(selectable->isSelected());
}

TEST_F(DragTranslateTest, AUiElementFollowsTheFingerAcrossTheScreen) {
    // A touch detector with no UI layers: fingers on the UI still count for the gestures.
    engine::GameObject::Find("Touch")->GetComponent<engine::TouchDetector>()->uiLayerMask = 0;
    // The cast holds because the scene data gives Card a RectTransform.
    auto* card = static_cast<engine::RectTransform*>(engine::GameObject::Find("Canvas/Card")->transform());
    // From the screen centre (640, 360), -600 * 2/3 = -400 and 300 * 2/3 = 200, so the finger
    // lands at (240, 560), the middle of the card.
    Vec2 start{640 - 400, 360 + 200};  // canvas (-600, 300) at scale 2/3
    pointer->Press(start);
    Frame();
    ASSERT_TRUE(card->gameObject()->GetComponent<engine::FingerSelectable>()->isSelected());
    pointer->MoveTo(start + Vec2(100, -50));
    Frame();
    // Screen pixels are divided by the canvas scale: 100 / (2/3) = 150 to the right, and -50 /
    // (2/3) = -75 in height.
    EXPECT_NEAR(card->anchoredPosition().x, -600 + 150, 1e-2f);
    EXPECT_NEAR(card->anchoredPosition().y, 300 - 75, 1e-2f);
    // A drag on the UI must not reach the objects in the world behind it.
    EXPECT_EQ(tool->transform()->position(), Vec3(-2, 1, 3));
}

TEST_F(DragTranslateTest, TheFingerRecordsASwipe) {
    pointer->Press({100, 100});
    Frame();
    // 100 pixels within one frame count as a swipe; the 20 pixels of the second touch do not.
    pointer->MoveTo({200, 100});
    Frame();
    pointer->Release();
    Frame();
    // The finger is still listed after the frame that handled its release, so its result can be
    // read here.
    ASSERT_EQ(engine::TouchDetector::Fingers().size(), 1u);
    EXPECT_TRUE(engine::TouchDetector::Fingers()[0].swipe);
    pointer->Press({100, 100});
    Frame();
    pointer->MoveTo({120, 100});
    Frame();
    pointer->Release();
    Frame();
    // The second touch is judged afresh: the swipe recorded for the first one must not carry over.
    EXPECT_FALSE(engine::TouchDetector::Fingers()[0].swipe);
}

}  // namespace
}  // namespace testing_present
