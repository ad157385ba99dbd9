// A skeleton on a canvas: its parts are drawn by the graphic (not the world cameras), follow the
// animated bones, and take the graphic's colour and alpha tweens.
#include "engine/anim/skeleton_graphic.h"
#include "engine/core/transform.h"
#include "engine/render/presentation_fixture.h"
#include "engine/tween/tweening.h"

namespace testing_present {
namespace {

using engine::Color;

struct SkeletonGraphicTest : PresentationFixture {
    engine::SkeletonGraphic* graphic = nullptr;
    engine::SpriteRenderer* body = nullptr;
    engine::Transform* bodyBone = nullptr;

    SkeletonGraphicTest() {
        // The canvas shows 1920 x 1080 reference units on 1280 x 720 pixels; the root bone scales
        // world units to 100 canvas units, so the 1 x 1 unit body covers about 67 x 67 pixels.
        auto roots = Build(std::string("[") + kCamera + R"(,
            {"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
             "children": [{"name": "Patient", "transform": {"type": "RectTransform", "sizeDelta": [300, 300]},
               "components": [{"type": "SkeletonAnimation"}, {"type": "SkeletonGraphic", "fields": {"raycastTarget": false}}],
               "children": [{"name": "root", "transform": {"position": [0, 0, 0], "scale": [100, 100, 1]},
                 "children": [{"name": "body", "transform": {"position": [0, 0, 0]},
                               "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 1}}]},
                              {"name": "back", "transform": {"position": [0, 0, 0]},
                               "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 0}}]}]}]}]}])");
        engine::Transform* patient = roots[1]->transform()->GetChild(0);
        graphic = patient->gameObject()->GetComponent<engine::SkeletonGraphic>();
        bodyBone = patient->Find("root/body");
        body = bodyBone->gameObject()->GetComponent<engine::SpriteRenderer>();
        body->sprite = SolidSprite(100, 100, Color{1, 0, 0, 1});
        // Drawn first despite coming second in the hierarchy: its sorting order is lower.
        auto* back = patient->Find("root/back")->gameObject()->GetComponent<engine::SpriteRenderer>();
        back->sprite = SolidSprite(200, 200, Color{0, 0, 1, 1});
        Frame();
    }
};

TEST_F(SkeletonGraphicTest, PartsAreDrawnOnTheCanvasInSortingOrderAndNotByTheWorld) {
    EXPECT_TRUE(body->drawnByCanvas());
    EXPECT_EQ(engine::RenderSystem::Get().renderers().items().size(), 0u);
    ASSERT_EQ(graphic->parts().size(), 2u);
    EXPECT_TRUE(Near(PixelAt(640, 360), Color{1, 0, 0, 1}));  // the body over the back
    EXPECT_TRUE(Near(PixelAt(640 + 50, 360), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(640 + 90, 360), Color{0, 0, 0, 1}));  // outside both: the camera's black

    // A bone moved by the animator (or by hand) carries its part along.
    bodyBone->SetLocalPosition({1, 0, 0});  // 100 canvas units = 67 px to the right
    Draw();
    EXPECT_TRUE(Near(PixelAt(640, 360), Color{0, 0, 1, 1}));
    EXPECT_TRUE(Near(PixelAt(640 + 67, 360), Color{1, 0, 0, 1}));
}

TEST_F(SkeletonGraphicTest, ColourAndFadeTweensOfTheGraphicTintAndFadeEveryPart) {
    engine::DOColor(graphic, Color{0.5f, 0.5f, 0.5f, 1}, 1.0f);
    Frame(61);
    Draw();
    EXPECT_TRUE(Near(PixelAt(640, 360), Color{0.5f, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(640 + 50, 360), Color{0, 0, 0.5f, 1}));

    engine::DOFade(graphic, 0.0f, 0.5f);
    Frame(31);
    Draw();
    EXPECT_FLOAT_EQ(graphic->color.a, 0);
    EXPECT_TRUE(Near(PixelAt(640, 360), Color{0, 0, 0, 1}));
    EXPECT_TRUE(Near(PixelAt(640 + 50, 360), Color{0, 0, 0, 1}));
}

}  // namespace
}  // namespace testing_present
