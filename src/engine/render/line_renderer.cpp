/*
 * Turns a line into flat-coloured triangles in output pixels. Draw brings both ends to the output,
 * widens the segment into a four-cornered strip along its normal, appends a fan at each end when
 * caps are wanted, and sends it all as one call.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(LineRenderer)

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Field("startPosition", &LineRenderer::startPosition)
        .Field("endPosition", &LineRenderer::endPosition)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("capVertices", &LineRenderer::capVertices);
}

void LineRenderer::Draw(DrawContext& context, const Camera& camera) {
    Vec3 a = startPosition, b = endPosition;
    if (!useWorldSpace) {
        a = transform()->TransformPoint(a);
        b = transform()->TransformPoint(b);
    }
    float ppu = camera.pixelsPerUnit();
    auto toOutput = [&](Vec3 w) {
        Vec3 s = camera.WorldToScreenPoint(w);
        // Screen points have y up and the output has y down, so at height 1080 a y of 100 becomes
        // 980.
        return Vec2{s.x, static_cast<float>(context.height()) - s.y};
    };
    Vec2 p0 = toOutput(a), p1 = toOutput(b);
    Vec2 dir = p1 - p0;
    float len = dir.Length();
    // Must come before the division, as a line this short has no usable direction. Nothing is
    // drawn for it, caps included.
    if (len < 1e-4f) return;
    dir = dir / len;
    Vec2 normal{-dir.y, dir.x};
    // Half widths in pixels: 0.1 at 100 pixels per unit gives 5 to each side. The object's
    // transform does not affect them, even when useWorldSpace is false.
    float h0 = startWidth * ppu * 0.5f, h1 = endWidth * ppu * 0.5f;
    SDL_Color c0 = ToSdlColor(startColor), c1 = ToSdlColor(endColor);
    auto vertex = [](Vec2 p, SDL_Color c) { return SDL_Vertex{{p.x, p.y}, c, {0, 0}}; };
    std::vector<SDL_Vertex> v = {vertex(p0 + normal * h0, c0), vertex(p1 + normal * h1, c1), vertex(p1 - normal * h1, c1),
                                 vertex(p0 - normal * h0, c0)};
    std::vector<int> idx = {0, 1, 2, 0, 2, 3};
    // Round caps: a fan of half-circle points around each end.
    auto cap = [&](Vec2 centre, float radius, Vec2 outward, SDL_Color c) {
        if (capVertices <= 0 || radius <= 0) return;
        int base = static_cast<int>(v.size());
        v.push_back(vertex(centre, c));
        // Runs from +normal through outward to -normal, so the first and last points meet the
        // strip's corners. With capVertices 1 the angles are 0, 90 and 180 degrees: three points,
        // two triangles.
        for (int i = 0; i <= capVertices + 1; ++i) {
            float t = kPi * static_cast<float>(i) / static_cast<float>(capVertices + 1);
            Vec2 along = normal * std::cos(t) + outward * std::sin(t);
            v.push_back(vertex(centre + along * radius, c));
        }
        for (int i = 0; i <= capVertices; ++i) idx.insert(idx.end(), {base, base + 1 + i, base + 2 + i});
    };
    cap(p0, h0, -dir, c0);
    cap(p1, h1, dir, c1);
    context.DrawTriangles(nullptr, 1, v, idx);
}

}  // namespace engine
