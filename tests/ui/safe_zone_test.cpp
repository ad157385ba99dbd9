// A safe-area panel takes the screen's safe area as its anchors, once, when it is created.
#include "engine/core/core_fixture.h"
#include "engine/services/screen.h"
#include "engine/ui/rect_transform.h"
#include "ui/safe_zone.h"

namespace {

struct SafeZoneTest : testing_core::EngineFixture {
    // Builds a canvas with one stretched child holding a SafeZone and returns that child. `fields`
    // is spliced in as a JSON object, so "{}" keeps the defaults. The cast relies on the child
    // being declared with a RectTransform.
    engine::RectTransform* Panel(const std::string& fields) {
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Safe", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                          "components": [{"type": "SafeZone", "fields": )" + fields + "}]}]}]");
        return static_cast<engine::RectTransform*>(roots[0]->transform()->GetChild(0));
    }
};

TEST_F(SafeZoneTest, AnchorsFollowTheSafeAreaOnTheAxesItConformsTo) {
    struct Case {
        // In fractions of the screen as x, y, width and height; nullopt stands for no simulated
        // area.
        std::optional<engine::Rect> area;
        const char* fields;
        // Expected anchors: max is the area's origin plus its size, such as 0.06 + 0.88 = 0.94. An
        // axis switched off keeps 0 and 1.
        engine::Vec2 min, max;
    } cases[] = {
        {std::nullopt, "{}", {0, 0}, {1, 1}},
        {engine::Rect{0.06f, 0, 0.88f, 1}, "{}", {0.06f, 0}, {0.94f, 1}},
        {engine::Rect{0.05f, 0.1f, 0.9f, 0.8f}, "{}", {0.05f, 0.1f}, {0.95f, 0.9f}},
        {engine::Rect{0.05f, 0.1f, 0.9f, 0.8f}, R"({"conformY": false})", {0.05f, 0}, {0.95f, 1}},
        {engine::Rect{0.05f, 0.1f, 0.9f, 0.8f}, R"({"conformX": false, "logging": true})", {0, 0.1f}, {1, 0.9f}},
    };
    for (const Case& c : cases) {
        // Size and area must be set before the panel is built, because it takes its anchors on
        // creation.
        engine.Module<engine::Screen>().SetSize(2000, 1000);
        engine.Module<engine::Screen>().SimulateSafeArea(c.area);
        engine::RectTransform* panel = Panel(c.fields);
        EXPECT_NEAR(panel->anchorMin().x, c.min.x, 1e-4f) << c.fields;
        EXPECT_NEAR(panel->anchorMin().y, c.min.y, 1e-4f) << c.fields;
        EXPECT_NEAR(panel->anchorMax().x, c.max.x, 1e-4f) << c.fields;
        EXPECT_NEAR(panel->anchorMax().y, c.max.y, 1e-4f) << c.fields;
    }
}

TEST_F(SafeZoneTest, RefreshAppliesOnlyAChangeAndAPlainObjectIsRefused) {
    engine.Module<engine::Screen>().SetSize(2000, 1000);
    engine::RectTransform* panel = Panel("{}");
    auto* zone = panel->gameObject()->GetComponent<ui::SafeZone>();
    engine.Module<engine::Screen>().SimulateSafeArea(engine::Rect{0.1f, 0, 0.8f, 1});
    // The panel was built for the full screen, so the new area has to arrive through this call.
    zone->Refresh();
    EXPECT_NEAR(panel->anchorMin().x, 0.1f, 1e-4f);
    // Works as a marker: if Refresh applied the same area again, x would go back to 0.1.
    panel->SetAnchorMin({0, 0});  // unchanged area and screen: left alone
    zone->Refresh();
    EXPECT_EQ(panel->anchorMin().x, 0);

    // This object has no RectTransform, so there are no anchors to set. The component logs one
    // error and is gone from the object after the frame.
    auto roots = Build(R"([{"name": "NotUi", "components": [{"type": "SafeZone"}]}])");
    Frame();
    EXPECT_FALSE(roots[0]->GetComponent<ui::SafeZone>());
    // Stops the test here if the line is missing, since errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Cannot apply safe area - no RectTransform found on NotUi");
}

}  // namespace
