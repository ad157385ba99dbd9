/*
 * Turns local rectangles into output quads and draws polygons on them. World and UI rectangles
 * share one projection and differ only in the step from transformed point to screen point. Polygon
 * drawing then places each unit-square point with ScreenQuad::At and uses the same point as its
 * texture coordinate.
 */
#include "engine/render/screen_quad.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/effects/shapes.h"

namespace engine {

float ScreenQuad::WidthInPixels() const {
    return std::hypot(corners[1].x - corners[0].x, corners[1].y - corners[0].y);
}

namespace {
template <typename ToScreen>
ScreenQuad Project(const Mat4& m, Rect r, int outputHeight, ToScreen toScreen) {
    // The order bottom-left, bottom-right, top-right, top-left is relied on elsewhere: At takes
    // corners 1 and 3 as the ends of its axes.
    const Vec3 local[4] = {{r.x, r.y, 0}, {r.x + r.width, r.y, 0}, {r.x + r.width, r.y + r.height, 0}, {r.x, r.y + r.height, 0}};
    ScreenQuad q;
    for (int i = 0; i < 4; ++i) {
        Vec3 s = toScreen(m.MultiplyPoint(local[i]));
        // Flips y up into SDL's y down: with a height of 1080, y = 100 becomes 980.
        q.corners[i] = {s.x, static_cast<float>(outputHeight) - s.y};
    }
    return q;
}
}  // namespace

ScreenQuad ProjectWorldRect(const Mat4& m, Rect local, const Camera& camera, int outputHeight) {
    return Project(m, local, outputHeight, [&](Vec3 w) { return camera.WorldToScreenPoint(w); });
}

ScreenQuad ProjectScreenRect(const Mat4& m, Rect local, int outputHeight) {
    return Project(m, local, outputHeight, [](Vec3 s) { return s; });
}

namespace {
// A texture 512 wide on a quad 128 pixels wide gives 4. The lower bound on the width avoids a
// division by zero for a collapsed quad.
float PolygonTexelsPerPixel(const Texture& texture, const ScreenQuad& quad) {
    return static_cast<float>(texture.width()) / std::max(quad.WidthInPixels(), 1e-3f);
}
}  // namespace

// Shares its ratio with DrawUnitPolygon, so the two agree on the level; change them together.
int UnitPolygonLevel(const Texture& texture, const ScreenQuad& quad) {
    return DrawContext::TrianglesLevel(PolygonTexelsPerPixel(texture, quad));
}

void DrawUnitPolygon(DrawContext& context, const std::shared_ptr<Texture>& texture, const ScreenQuad& quad,
                     const std::vector<Vec2>& polygon, SDL_Color color, const std::vector<float>* alphas,
                     SDL_BlendMode blend) {
    if (polygon.size() < 3) return;
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(polygon.size());
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        SDL_Color c = color;
        if (alphas) c.a = static_cast<Uint8>(std::lround(color.a * Clamp01((*alphas)[i])));
        // Texture rows run from the top, so v is flipped: the picture's top-left point (0, 1)
        // reads texture coordinate (0, 0).
        vertices.push_back({quad.At(polygon[i]), c, {polygon[i].x, 1.0f - polygon[i].y}});
    }
    float tpp = texture ? PolygonTexelsPerPixel(*texture, quad) : 1.0f;
    context.DrawTriangles(texture, tpp, vertices, FanIndices(static_cast<int>(polygon.size())), blend);
}

}  // namespace engine
