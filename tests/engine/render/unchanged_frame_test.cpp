// A frame that would draw what the last drawn frame did is left out; any change on screen draws.
#include <functional>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/presentation_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace testing_present {
namespace {

// A named edit to what is on screen; `apply` gets the sprite but may change something else, such
// as the camera.
struct Change {
    const char* name;
    std::function<void(engine::SpriteRenderer&)> apply;
};

class UnchangedFrameTest : public PresentationFixture, public ::testing::WithParamInterface<Change> {};

TEST_P(UnchangedFrameTest, OnlyAChangedFrameIsDrawnAgain) {
    Build(std::string("[") + kCamera + "]");
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = SolidSprite(100, 100, {1, 0, 0, 1});
    auto& rs = engine.Module<engine::RenderSystem>();

    // Nothing has been drawn yet, so the first call draws although skipping is allowed.
    ASSERT_TRUE(rs.DrawFrame(/*skipUnchanged=*/true));
    Frame();
    EXPECT_FALSE(rs.DrawFrame(true)) << "nothing moved";
    // The scene is the same as before, yet the next call must draw.
    rs.Invalidate();
    EXPECT_TRUE(rs.DrawFrame(true)) << "the window lost its picture";

    GetParam().apply(*sprite);
    // Read after the edit and before the draw, so the counter must rise by exactly one.
    const std::uint64_t drawn = rs.framesDrawn();
    EXPECT_TRUE(rs.DrawFrame(true));
    EXPECT_EQ(rs.framesDrawn(), drawn + 1);
    // The frame just drawn is the new one to compare with, so the same edit does not draw twice.
    EXPECT_FALSE(rs.DrawFrame(true)) << "the change is on screen now";
}

// The edits are small or keep other things equal: a move of 0.01 units, a change of tint, another
// picture of the same size. Comparing only sizes or positions would miss some of them.
INSTANTIATE_TEST_SUITE_P(
    Changes, UnchangedFrameTest,
    ::testing::Values(
        Change{"Moved", [](engine::SpriteRenderer& r) { r.transform()->SetPosition({0.01f, 0, 0}); }},
        Change{"Rotated", [](engine::SpriteRenderer& r) { r.transform()->SetLocalEulerAngles({0, 0, 30}); }},
        Change{"Tinted", [](engine::SpriteRenderer& r) { r.color = {1, 1, 1, 0.5f}; }},
        Change{"OtherPictureSameSize", [](engine::SpriteRenderer& r) { r.sprite = PresentationFixture::SolidSprite(100, 100, {0, 1, 0, 1}); }},
        Change{"Hidden", [](engine::SpriteRenderer& r) { r.SetEnabled(false); }},
        Change{"Background", [](engine::SpriteRenderer& r) {
                   engine::Camera::main()->backgroundColor = {0, 0, 1, 1};
                   (void)r;
               }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace testing_present
