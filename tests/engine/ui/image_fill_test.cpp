// Filled images show fillAmount of their picture, cut by their fill method and origin.
#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/presentation_fixture.h"
#include "engine/ui/image.h"

namespace testing_present {
namespace {

using engine::FillMethod;
using engine::Image;

float Area(const std::vector<engine::Vec2>& p) {
    float a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return std::fabs(a) / 2;
}

struct ImageFillTest : PresentationFixture {
    Image* image = nullptr;
    ImageFillTest() {
        auto roots = Build(R"([{"name": "Canvas", "transform": {"type": "RectTransform"}, "components": [{"type": "Canvas"}],
            "children": [{"name": "Bar", "transform": {"type": "RectTransform", "sizeDelta": [600, 300]},
                          "components": [{"type": "Image", "fields": {"type": 1, "color": "#FFFFFF"}}]}]}])");
        image = roots[0]->transform()->GetChild(0)->GetComponent<Image>();
    }
    // The pixel at a fraction of the bar (0..1 from its bottom-left; the bar is 400 x 200 px in the middle).
    bool Lit(float fx, float fy) {
        return PixelAt(static_cast<int>(440 + fx * 400), static_cast<int>(460 - fy * 200)).r > 0.5f;
    }
};

TEST_F(ImageFillTest, TheVisiblePartIsTheFillAmountOfThePicture) {
    // Radial fills cut by angle, so their area is the amount only in eighths (from an edge).
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (int origin : {0, 1, 2})
            for (float amount : method == FillMethod::Radial360 ? std::vector<float>{0, 0.125f, 0.5f, 0.875f, 1}
                                                                 : std::vector<float>{0, 0.2f, 0.5f, 0.77f, 1}) {
                image->fillMethod = method;
                image->fillOrigin = origin;
                image->fillAmount = amount;
                EXPECT_NEAR(Area(image->VisiblePolygon()), amount, 1e-4f)
                    << static_cast<int>(method) << " origin " << origin << " amount " << amount;
            }
}

TEST_F(ImageFillTest, FillsStartAtTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        float amount;
        std::vector<std::pair<float, float>> lit, dark;
    } cases[] = {
        {FillMethod::Horizontal, 0, 0.3f, {{0.1f, 0.5f}, {0.25f, 0.9f}}, {{0.4f, 0.5f}, {0.9f, 0.5f}}},
        {FillMethod::Horizontal, 1, 0.3f, {{0.9f, 0.5f}}, {{0.1f, 0.5f}, {0.6f, 0.5f}}},
        {FillMethod::Vertical, 0, 0.5f, {{0.5f, 0.2f}}, {{0.5f, 0.8f}}},
        {FillMethod::Vertical, 1, 0.5f, {{0.5f, 0.8f}}, {{0.5f, 0.2f}}},
        // Radial from the top, clockwise, a quarter: the upper-right quadrant's upper part.
        {FillMethod::Radial360, 2, 0.25f, {{0.6f, 0.95f}, {0.95f, 0.6f}}, {{0.4f, 0.95f}, {0.6f, 0.05f}}},
        {FillMethod::Horizontal, 0, 0, {}, {{0.01f, 0.5f}, {0.5f, 0.5f}}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillAmount = c.amount;
        Draw();
        for (auto [x, y] : c.lit) EXPECT_TRUE(Lit(x, y)) << static_cast<int>(c.method) << "/" << c.origin << " at " << x << "," << y;
        for (auto [x, y] : c.dark) EXPECT_FALSE(Lit(x, y)) << static_cast<int>(c.method) << "/" << c.origin << " at " << x << "," << y;
    }
}

}  // namespace
}  // namespace testing_present
