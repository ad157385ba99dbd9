// Text labels: rendering with the UI font, underlines, and hit-testing link regions at screen points.
#include "engine/core/transform.h"
#include "engine/render/presentation_fixture.h"
#include "engine/ui/text.h"

namespace testing_present {
namespace {

struct TextTest : PresentationFixture {
    engine::Text* text = nullptr;
    TextTest() {
        // A 1200 x 200 label in the middle of a 1280x720 screen; the canvas scale is 2/3.
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Label", "transform": {"type": "RectTransform", "sizeDelta": [1200, 200]},
                          "components": [{"type": "Text", "fields": {"fontSize": 60, "alignment": 3, "color": "#FFFFFF",
                          "text": "Open <link=store>the store</link> or <link=\"mail\">mail us</link>"}}]}]}])");
        text = roots[0]->transform()->GetChild(0)->GetComponent<engine::Text>();
    }
};

TEST_F(TextTest, LinksAreFoundUnderTheirWordsOnly) {
    const auto& links = text->links();
    ASSERT_EQ(links.size(), 2u);
    ASSERT_FALSE(links[0].boxes.empty());
    // Centre of each link's first box, in screen pixels.
    auto centre = [&](const engine::Text::LinkRegion& l) {
        engine::Vec3 c = text->transform()->TransformPoint(engine::Vec3(l.boxes.front().center()));
        return c.xy();
    };
    EXPECT_EQ(text->FindLinkAt(centre(links[0])), "store");
    EXPECT_EQ(text->FindLinkAt(centre(links[1])), "mail");
    // The start of the line ("Open") is not a link, nor is a point above the text.
    EXPECT_EQ(text->FindLinkAt({kWidth / 2.0f - 390, kHeight / 2.0f}), "");
    EXPECT_EQ(text->FindLinkAt(centre(links[0]) + engine::Vec2(0, 60)), "");
    // The first link starts after "Open " on a left-aligned line.
    EXPECT_GT(links[0].boxes.front().x, -600 + 60);
}

TEST_F(TextTest, TheLabelIsDrawnInItsColourWhereTheLettersAre) {
    text->SetText("IIIIIIIIIIIIIIIIIIIIIIIIIIIIIIII");
    text->fontSize = 150;
    Draw();
    int lit = 0;
    for (int x = 240; x < 1040; x += 4) lit += PixelAt(x, kHeight / 2).r > 0.8f;
    EXPECT_GT(lit, 20);
    text->SetEnabled(false);
    Draw();
    for (int x = 240; x < 1040; x += 4) ASSERT_LT(PixelAt(x, kHeight / 2).r, 0.2f);
}

// An underline runs on under the space between two underlined words.
TEST_F(TextTest, AnUnderlineSpansTheGapBetweenItsWords) {
    text->fontSize = 150;
    text->alignment = engine::TextAnchor::MiddleCenter;
    auto gapIsLit = [&](const char* label) {
        text->SetText(label);
        Draw();
        bool lit = false;
        for (int y = 0; y < kHeight; ++y) lit = lit || PixelAt(kWidth / 2, y).r > 0.8f;
        return lit;
    };
    EXPECT_FALSE(gapIsLit("I      I"));
    EXPECT_TRUE(gapIsLit("<u>I      I</u>"));
}

}  // namespace
}  // namespace testing_present
