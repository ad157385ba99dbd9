// The built-in material effects: the radial arc and the outline, checked on the drawn pixels.
#include <cmath>

#include "engine/render/effects/shapes.h"
#include "engine/render/presentation_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace testing_present {
namespace {

using engine::Color;
using engine::Vec2;

float Area(const std::vector<Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2& u = p[i];
        const Vec2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) / 2;
}

TEST(Shapes, SectorsFromAnEdgeCoverTheirShareOfTheSquareInEighths) {
    // From an edge's middle, each 45 degrees reaches the next corner or middle: an eighth of the square.
    for (float start : {0.0f, 90.0f, 180.0f, 270.0f})
        for (int eighths = 0; eighths <= 8; ++eighths)
            for (bool clockwise : {true, false}) {
                auto sector = engine::SectorPolygon(start, eighths * 45.0f, clockwise);
                EXPECT_NEAR(eighths ? Area(sector) : 0, eighths / 8.0f, 1e-5f) << start << " " << eighths;
            }
    // A sector of 30 degrees from the top, clockwise, reaches the top edge at u = 0.5 + 0.5 tan(30).
    auto sector = engine::SectorPolygon(0, 30);
    ASSERT_EQ(sector.size(), 3u);
    EXPECT_NEAR(sector[2].x, 0.5f + 0.5f * std::tan(30 * engine::kDeg2Rad), 1e-5f);
    EXPECT_NEAR(sector[2].y, 1, 1e-5f);
}

struct EffectsTest : PresentationFixture {
    engine::SpriteRenderer* renderer = nullptr;
    EffectsTest() {
        Build(std::string("[") + kCamera + "]");
        auto* o = engine::GameObject::Create("S");
        renderer = o->AddComponent<engine::SpriteRenderer>();
        renderer->sprite = SolidSprite(300, 300, {1, 1, 1, 1});  // 3 x 3 units around the origin
    }
    // The pixel at `degrees` clockwise from 12 o'clock, `units` from the centre.
    Color At(float degrees, float units) {
        float r = degrees * engine::kDeg2Rad;
        Vec2 p = ScreenOf(std::sin(r) * units, std::cos(r) * units);
        return PixelAt(static_cast<int>(p.x), kHeight - static_cast<int>(p.y));
    }
};

TEST_F(EffectsTest, TheArcHidesItsFirstDegreesClockwiseFromTheTop) {
    renderer->material().SetShader("Sprites/RadialArc");
    struct Case {
        float arc2;
        std::vector<float> shown, hidden;
    } cases[] = {
        {0, {10, 100, 200, 350}, {}},
        {90, {100, 200, 350}, {10, 80}},
        {270, {280, 350}, {10, 100, 200, 260}},
        {360, {}, {10, 100, 200, 350}},
    };
    for (const Case& c : cases) {
        renderer->material().SetFloat("_Arc2", c.arc2);
        Draw();
        for (float a : c.shown) EXPECT_TRUE(Near(At(a, 1.2f), {1, 1, 1})) << c.arc2 << " at " << a;
        for (float a : c.hidden) EXPECT_TRUE(Near(At(a, 1.2f), {0, 0, 0})) << c.arc2 << " at " << a;
    }
}

TEST_F(EffectsTest, TheOutlineGrowsTheShapeByItsWidthInItsColourAndAlpha) {
    renderer->material().SetShader("Sprites/Outline");
    renderer->material().SetColor("_OutlineColor", {1, 0, 0, 1});
    renderer->material().SetFloat("_OutlineWidth", 20);  // reference pixels: 0.2 units
    renderer->material().SetFloat("_OutlineAlpha", 1);
    Draw();
    EXPECT_TRUE(Near(At(90, 1.4f), {1, 1, 1}));   // the sprite itself
    EXPECT_TRUE(Near(At(90, 1.6f), {1, 0, 0}));   // within the outline
    EXPECT_TRUE(Near(At(90, 1.8f), {0, 0, 0}));   // past it
    renderer->material().SetFloat("_OutlineAlpha", 0.5f);
    Draw();
    EXPECT_TRUE(Near(At(90, 1.6f), {0.5f, 0, 0}));
    renderer->material().SetShader("Sprites/Default");
    Draw();
    EXPECT_TRUE(Near(At(90, 1.6f), {0, 0, 0}));  // properties without the shader draw nothing
}

TEST_F(EffectsTest, TheShineBrightensABandAcrossTheSprite) {
    renderer->sprite = SolidSprite(300, 300, {0.5f, 0.5f, 0.5f, 1});
    renderer->material().SetShader("Sprites/Outline");
    renderer->material().SetFloat("_ShineLocation", 0.5f);
    renderer->material().SetFloat("_ShineWidth", 0.1f);
    Draw();
    EXPECT_GT(PixelAt(kWidth / 2, kHeight / 2).r, 0.9f);                       // on the diagonal band
    EXPECT_TRUE(Near(At(45, 1.2f), {0.5f, 0.5f, 0.5f}));  // far from it
}

}  // namespace
}  // namespace testing_present
