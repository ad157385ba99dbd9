// Rect transforms under a canvas: anchors, pivot, size and the canvas's scaling.
#include "engine/render/presentation_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace testing_present {
namespace {

using engine::RectTransform;
using engine::Vec2;

// A canvas matched on height holds a panel stretched over its lower half, with a child pinned to
// the panel's top-right corner. The expected positions are worked out in canvas units and then
// scaled to pixels.
struct RectTransformTest : PresentationFixture {
    engine::Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* child = nullptr;
    RectTransformTest() {
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"},
            "components": [{"type": "Canvas", "fields": {"matchWidthOrHeight": 1}}],
            "children": [{"name": "Panel", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0.5],
                                                          "sizeDelta": [-100, 0], "anchoredPosition": [0, 0]},
                          "children": [{"name": "Child", "transform": {"type": "RectTransform", "anchorMin": [1, 1],
                                        "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -20],
                                        "sizeDelta": [200, 50]}}]}]}])");
        canvas = roots[0]->GetComponent<engine::Canvas>();
        // The casts hold because the scene text gives both objects a RectTransform.
        panel = static_cast<RectTransform*>(roots[0]->transform()->GetChild(0));
        child = static_cast<RectTransform*>(panel->GetChild(0));
        // The tests read rectangles without drawing first, so the layout is brought up to date
        // here.
        engine.Module<engine::CanvasSystem>().UpdateLayout();
    }
    Vec2 ScreenOfLocal(RectTransform* t, Vec2 local) { return t->TransformPoint(engine::Vec3(local)).xy(); }
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheElementInItsParent) {
    // 1280x720 matched on height: 1 canvas unit = 720/1080 px; the canvas is 1920 x 1080 units.
    EXPECT_EQ(panel->size(), Vec2(1820, 540));
    // The panel is the canvas width less 100, centred: 1920 - 100 = 1820 units from x = 50 to x =
    // 1870. Its height is half of 1080, resting on the bottom edge.
    Vec2 panelBottomLeft = ScreenOfLocal(panel, panel->rect().min());
    EXPECT_NEAR(panelBottomLeft.x, 50 * 720 / 1080.0f, 1e-2f);
    EXPECT_NEAR(panelBottomLeft.y, 0, 1e-2f);
    // The child hangs from the panel's top-right corner by its own top-right corner.
    Vec2 childTopRight = ScreenOfLocal(child, child->rect().max());
    // 10 units left of the panel's right edge at 1870 and 20 below its top at 540, scaled to
    // pixels.
    EXPECT_NEAR(childTopRight.x, (1870 - 10) * 720 / 1080.0f, 1e-2f);
    EXPECT_NEAR(childTopRight.y, (540 - 20) * 720 / 1080.0f, 1e-2f);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    child->SetPosition(child->position() + engine::Vec3(30, 0, 0));  // 30 px = 45 units
    // The anchored x was -10, and 30 px at 2/3 px a unit add 45 units: 35.
    EXPECT_NEAR(child->anchoredPosition().x, 35, 1e-3f);
    child->SetAnchoredPosition({0, 0});
    Vec2 topRight = ScreenOfLocal(child, child->rect().max());
    // With no offset the child's corner lies exactly on the panel's corner.
    EXPECT_NEAR(topRight.x, 1870 * 720 / 1080.0f, 1e-2f);
}

TEST_F(RectTransformTest, ScreenChangesKeepElementsOnTheirAnchors) {
    engine.Module<engine::Screen>().SetSize(1000, 1000);  // laid out again at once, before any draw
    float scale = 1000 / 1080.0f;
    EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-5f);
    Vec2 topRight = ScreenOfLocal(child, child->rect().max());
    // The panel ends 50 units before the canvas's right edge and the child 10 units before that,
    // so 60 units in all. The panel's top is at half the screen height, 500 px.
    EXPECT_NEAR(topRight.x, 1000 - 60 * scale, 1e-2f);
    EXPECT_NEAR(topRight.y, 500 - 20 * scale, 1e-2f);
}

TEST_F(RectTransformTest, TheCanvasScaleMatchesWidthHeightOrBetween) {
    struct Case {
        int w, h;
        float match, scale;
    } cases[] = {{1920, 1080, 0.5f, 1}, {960, 540, 0, 0.5f}, {960, 1080, 0, 0.5f}, {960, 1080, 1, 1},
                 {960, 1080, 0.5f, std::sqrt(0.5f)}};
    for (const Case& c : cases) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactorFor(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h << " " << c.match;
    }
    // Expanded, the whole reference rectangle is on the screen: wide screens match the height, tall
    // ones the width.
    canvas->expand = true;
    // The smaller ratio wins: 2340/1920 is about 1.22 against 1, giving 1; 1024/1920 is about 0.53
    // against 768/1080, about 0.71, giving 0.53.
    for (const Case& c : {Case{2340, 1080, 0, 1}, Case{1024, 768, 1, 1024 / 1920.0f}, Case{960, 540, 0.5f, 0.5f}})
        EXPECT_NEAR(canvas->ScaleFactorFor(c.w, c.h), c.scale, 1e-5f) << c.w << "x" << c.h << " expanded";
    // Without screen scaling the factor is 1 whatever the ratios are, even with expand still on.
    canvas->scaleWithScreenSize = false;
    EXPECT_EQ(canvas->ScaleFactorFor(960, 540), 1);
}

}  // namespace
}  // namespace testing_present
