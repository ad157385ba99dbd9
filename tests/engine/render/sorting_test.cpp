// World drawing order: sorting layer (project order), sorting order, then depth (farther first).
#include "engine/core/transform.h"
#include "engine/render/presentation_fixture.h"
#include "engine/render/sprite_renderer.h"

namespace testing_present {
namespace {

using engine::Color;
using engine::SpriteRenderer;

// One pair of sprites, A and B, described by layer, order in layer and depth; `bOnTop` says
// whether B must cover A where they overlap.
struct SortCase {
    const char* name;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool bOnTop;
};

class SortingTest : public PresentationFixture, public ::testing::WithParamInterface<SortCase> {};

// Both sprites are centred on the same spot, so the colour of one centre pixel, red for A or blue
// for B, tells which was drawn last.
TEST_P(SortingTest, TheLaterSortedSpriteCoversTheOther) {
    const SortCase& c = GetParam();
    Build(std::string("[") + kCamera + "]");
    auto* a = engine::GameObject::Create("A");
    auto* b = engine::GameObject::Create("B");
    auto* ra = a->AddComponent<SpriteRenderer>();
    auto* rb = b->AddComponent<SpriteRenderer>();
    ra->sprite = SolidSprite(100, 100, {1, 0, 0, 1});
    rb->sprite = SolidSprite(100, 100, {0, 0, 1, 1});
    ra->sortingLayerName = c.layerA;
    ra->sortingOrder = c.orderA;
    rb->sortingLayerName = c.layerB;
    rb->sortingOrder = c.orderB;
    a->transform()->SetPosition({0, 0, c.zA});
    b->transform()->SetPosition({0, 0, c.zB});

    // The list runs in drawing order, so its last entry is the sprite on top. The pixel check
    // after it shows that the drawing really follows this list.
    auto order = engine.Module<engine::RenderSystem>().SortedRenderers();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), c.bOnTop ? static_cast<engine::Renderer*>(rb) : ra) << c.name;
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), c.bOnTop ? Color(0, 0, 1) : Color(1, 0, 0))) << c.name;
}

// Each row sets a stronger key against a weaker one. "order beats depth", for example, puts A at
// order 1 with z -5 against B at order 0 with z 5, and A must win; "nearer draws later" shows that
// the smaller z is the nearer one.
INSTANTIATE_TEST_SUITE_P(Cases, SortingTest,
                         ::testing::Values(
                             // The project lists Background, Default, Character, Mouth, Teeth, Tools, Trash, Effects, Foreground.
                             SortCase{"layer beats order", "Tools", 50, 0, "Effects", -5, 0, true},
                             SortCase{"layer beats order (reversed)", "Foreground", 0, 0, "Background", 99, 0, false},
                             SortCase{"order within a layer", "Teeth", 3, 0, "Teeth", 2, 0, false},
                             SortCase{"nearer draws later", "Default", 0, 1, "Default", 0, -1, true},
                             SortCase{"order beats depth", "Default", 1, -5, "Default", 0, 5, false},
                             SortCase{"unknown layer counts as the first", "Nowhere", 0, 0, "Default", 0, 0, true}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "layer
                             // beats order (reversed)" becomes "layer_beats_order__reversed_".
                             std::string n = info.param.name;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST_F(SortingTest, CanvasesDrawOverTheWorldByTheirOrder) {
    // "Top" comes first in the scene but has the higher `sortingOrder`, so drawing canvases simply
    // in scene order would fail here.
    Build(std::string("[") + kCamera + R"(,
        {"name": "Top", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}],
         "children": [{"name": "I", "transform": {"type": "RectTransform", "sizeDelta": [400, 400]},
                       "components": [{"type": "Image", "fields": {"color": "#00FF00"}}]}]},
        {"name": "Under", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 1}}],
         "children": [{"name": "I", "transform": {"type": "RectTransform", "sizeDelta": [800, 800]},
                       "components": [{"type": "Image", "fields": {"color": "#0000FF"}}]}]}])");
    auto* world = engine::GameObject::Create("World");
    auto* r = world->AddComponent<SpriteRenderer>();
    r->sprite = SolidSprite(1000, 1000, {1, 0, 0, 1});
    // Foreground is the last layer of the project's list, so even a world sprite there stays under
    // both canvases.
    r->sortingLayerName = "Foreground";
    // The three samples step outwards: inside both images, past the smaller one, then past both.
    EXPECT_TRUE(Near(PixelAt(kWidth / 2, kHeight / 2), {0, 1, 0}));   // the top canvas
    EXPECT_TRUE(Near(PixelAt(kWidth / 2 + 200, kHeight / 2), {0, 0, 1}));  // only the lower canvas there
    EXPECT_TRUE(Near(PixelAt(kWidth / 2 + 300, kHeight / 2), {1, 0, 0}));  // the world sprite
}

}  // namespace
}  // namespace testing_present
