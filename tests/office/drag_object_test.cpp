/*
 * Checks what a dragged element does on release: whether the movement counts as complete and
 * whether the element slides back to its start. Make builds a canvas with one element from a set
 * of option fields and counts its two events. Most tests then select, move and release the element
 * directly through its touch components, and the last one drives it with a scripted pointer.
 * Simulated time is moved on to observe holds and slides.
 */
#include "office/drag_object.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas_system.h"
#include "ui/pointer_fixture.h"

namespace {

// A draggable element on a canvas, started at (0, 0) with tolerances (10, 10), and counters on
// its two events.
struct DragObjectTest : testing_game::PointerFixture {
    engine::GameObject* element = nullptr;
    office::DragObject* drag = nullptr;
    engine::RectTransform* rect = nullptr;
    int completed = 0, returned = 0;

    // The given fields are spliced into the component's JSON, with a leading comma added when
    // there are some, so pass them without surrounding braces or commas.
    void Make(const std::string& fields) {
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas"}],
            "children": [{"name": "Tooth brush", "transform": {"type": "RectTransform", "sizeDelta": [100, 100]},
                "components": [{"type": "Image"},
                    {"type": "DragObject", "fields": {"deviations": [10, 10], "startPosition": [0, 0, 0],
                        "endPosition": [100, 0, 0])" +
                           (fields.empty() ? "" : ", " + fields) + "}}]}]}]");
        element = roots[0]->transform()->Find("Tooth brush")->gameObject();
        drag = element->GetComponent<office::DragObject>();
        rect = static_cast<engine::RectTransform*>(element->transform());
        drag->onCompleteMovement.AddListener([this] { ++completed; });
        drag->onReturnToStartPos.AddListener([this] { ++returned; });
        // The touch components are created during this frame; DragTo uses _selectable and so must
        // come after it.
        Frame();  // start: touch set-up
    }
    engine::Vec2 At() const { return rect->anchoredPosition(); }
    // Selected, moved to `to`, held for `seconds`, released.
    void DragTo(engine::Vec2 to, double seconds) {
        drag->_selectable->Select();
        Frame();
        // The element is placed directly instead of by a pointer, which gives exact distances to
        // test against the tolerances.
        rect->SetAnchoredPosition(to);
        Seconds(seconds);
        drag->_selectable->Deselect();
    }
};

TEST_F(DragObjectTest, SetUpAddsTheTouchComponents) {
    Make("");
    ASSERT_TRUE(drag->_selectable);
    ASSERT_TRUE(drag->_dragTranslate);
    // The drag component must be tied to this element's own selectable, so that it moves along
    // with that selection.
    EXPECT_EQ(drag->_dragTranslate->requiredSelectable.Get(), drag->_selectable.Get());
    EXPECT_EQ(drag->_selectable->gameObject(), element);
}

// A release can complete the movement, start a slide back, do both or do neither. Each case builds
// a fresh element, drags it and checks the two outcomes separately.
TEST_F(DragObjectTest, ReleaseRules) {
    struct Case {
        const char* name;
        const char* fields;
        engine::Vec2 to;
        double heldSeconds;
        int completed;
        bool slidesBack;
    };
    // Limits are strict against the tolerance of 10. A swipe must be quick and go down by more
    // than 10, so -10 fails. Out of zone needs both axes beyond 10, so (20, 5) fails. For the end
    // at (100, 0), (95, 5) is within 5 on both axes and passes, while (90, 0) is exactly 10 away,
    // misses and slides back.
    const Case cases[] = {
        {"quick swipe down", R"("isSwipe": true)", {0, -20}, 0.1, 1, false},
        {"slow swipe down", R"("isSwipe": true)", {0, -20}, 0.5, 0, false},
        {"quick swipe up", R"("isSwipe": true)", {0, 20}, 0.1, 0, false},
        {"short swipe", R"("isSwipe": true)", {0, -10}, 0.1, 0, false},
        {"out of zone", R"("isOutOfZoneObject": true)", {20, -20}, 0.5, 1, false},
        {"out on one axis only", R"("isOutOfZoneObject": true)", {20, 5}, 0.5, 0, false},
        {"at the end", R"("withTweakingToEndPos": true)", {95, 5}, 0.5, 1, false},
        {"off the end", R"("withTweakingToEndPos": true)", {90, 0}, 0.5, 0, true},
        {"at the end, with return", R"("withTweakingToEndPos": true, "withReturnOnStartPos": true)", {100, 0}, 0.5,
         1, true},
        {"return only", R"("withReturnOnStartPos": true)", {100, 0}, 0.5, 0, true},
        {"swipe and return", R"("isSwipe": true, "withReturnOnStartPos": true)", {0, -50}, 0.1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters belong to the fixture and outlive the element, so they are cleared for each
        // case.
        completed = returned = 0;
        Make(c.fields);
        DragTo(c.to, c.heldSeconds);
        // Completion is checked right after the release with no frame between, so the event must
        // fire during Deselect itself.
        EXPECT_EQ(completed, c.completed);
        // The slide takes half a second at the default speed, so 0.6 s lets it finish.
        Seconds(0.6);
        EXPECT_EQ(returned, c.slidesBack ? 1 : 0);
        // Without a slide the element stays exactly where it was dropped; a completed (95, 5) is
        // not snapped to the end position.
        EXPECT_EQ(At(), (c.slidesBack ? engine::Vec2{0, 0} : c.to));
        // Destroying the parent removes the whole canvas, so cases do not pile up in the scene.
        engine::Destroy(element->parent());
        Frame();
    }
}

// The element moves back evenly over 0.5 s: at 0.25 s it is halfway, near (50, 20), at 0.4 s it is
// still on its way, and by 0.55 s it has arrived. The return event fires on arrival, not when the
// slide begins.
TEST_F(DragObjectTest, SlideBackTakesOneOverTheSpeedCoefficient) {
    Make(R"("withReturnOnStartPos": true)");
    DragTo({100, 40}, 0.5);
    Seconds(0.25);
    EXPECT_NEAR(At().x, 50, 4);
    EXPECT_NEAR(At().y, 20, 2);
    Seconds(0.15);
    EXPECT_GT(At().x, 0);
    EXPECT_EQ(returned, 0);
    Seconds(0.15);
    EXPECT_EQ(At(), (engine::Vec2{0, 0}));
    EXPECT_EQ(returned, 1);
    EXPECT_FALSE(drag->_returnRoutine.IsRunning());
}

// An offset of 0.0005 counts as already being at the start. The event fires during the release
// without waiting for a slide, and the position is set to exactly zero.
TEST_F(DragObjectTest, AtTheStartArrivesAtOnce) {
    Make(R"("withReturnOnStartPos": true)");
    DragTo({0.0005f, 0}, 0.1);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(At(), (engine::Vec2{0, 0}));
}

TEST_F(DragObjectTest, SlidesBackOnActivationWhenAsked) {
    Make(R"("setToInitialPositionOnEnable": true, "returnSpeedCoefficient": 4)");
    Seconds(0.1);
    // Drops any return counted during the first activation, so that the check below sees just the
    // one caused by reactivation.
    returned = 0;
    element->SetActive(false);
    rect->SetAnchoredPosition({60, 60});
    element->SetActive(true);
    // A coefficient of 4 makes the slide last 1/4 s, so it is over within 0.3 s.
    Seconds(0.3);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(At(), (engine::Vec2{0, 0}));
}

// The two points are opposite corners of the allowed area, and each axis is clamped by itself:
// (80, -30) becomes (50, -20). With one point left there is no area, and the same position is
// kept.
TEST_F(DragObjectTest, BoundsClampOnlyWithTwoPoints) {
    Make(R"("withCheckingMovingBounds": true, "boundPoints": [[-50, -20], [50, 20]])");
    rect->SetAnchoredPosition({80, -30});
    Frame();
    EXPECT_EQ(At(), (engine::Vec2{50, -20}));
    drag->boundPoints.pop_back();
    rect->SetAnchoredPosition({80, -30});
    Frame();
    EXPECT_EQ(At(), (engine::Vec2{80, -30}));
}

TEST_F(DragObjectTest, PointerDragAndReleaseSlidesBack) {
    Make(R"("withReturnOnStartPos": true)");
    engine::CanvasSystem::Get().UpdateLayout();  // UI space is screen pixels once laid out
    engine::Vec2 screen{element->transform()->position().x, element->transform()->position().y};
    pointer->Press(screen);
    Frame();
    // Confirms that the press landed on the element; otherwise the moves that follow would test
    // nothing.
    ASSERT_TRUE(drag->_selectable->isSelected());
    for (int i = 1; i <= 5; ++i) {
        pointer->MoveTo({screen.x + 20.0f * i, screen.y});
        Frame();
    }
    // A loose bound is enough, since this step checks that the drag moves the element and not by
    // how much.
    EXPECT_GT(At().x, 10);
    pointer->Release();
    Frame();
    EXPECT_FALSE(drag->_selectable->isSelected());
    Seconds(0.6);
    EXPECT_EQ(returned, 1);
    EXPECT_EQ(At(), (engine::Vec2{0, 0}));
}

}  // namespace
