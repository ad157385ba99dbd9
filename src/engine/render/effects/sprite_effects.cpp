#include "engine/render/effects/sprite_effects.h"

#include <cmath>

#include "engine/render/effects/effect_cache.h"
#include "engine/render/effects/shapes.h"

namespace engine {

void DrawShine(DrawContext& context, EffectCache& effects, const std::shared_ptr<Texture>& texture,
               const ScreenQuad& quad, float location, float width, Color color) {
    if (width <= 0 || color.a <= 0) return;
    const auto& silhouette = effects.GetSilhouette(texture, UnitPolygonLevel(*texture, quad));
    // The band runs along the diagonal: d = (u + v) / 2 is 0 at the bottom-left corner, 1 at the top-right.
    const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto d = [](Vec2 p) { return (p.x + p.y) * 0.5f; };
    // Rising half (location - width .. location) and falling half (location .. location + width).
    for (int side = 0; side < 2; ++side) {
        float lo = side == 0 ? location - width : location, hi = side == 0 ? location : location + width;
        std::vector<Vec2> piece = ClipPolygon(square, 0.5f, 0.5f, -lo);  // d >= lo
        piece = ClipPolygon(piece, -0.5f, -0.5f, hi);                   // d <= hi
        std::vector<float> alphas;
        for (Vec2 p : piece) alphas.push_back(1.0f - std::fabs(d(p) - location) / width);
        DrawUnitPolygon(context, silhouette, quad, piece, ToSdlColor(color), &alphas, SDL_BLENDMODE_ADD);
    }
}

void DrawArc(DrawContext& context, const std::shared_ptr<Texture>& texture, const ScreenQuad& quad,
             float emptyDegrees, Color color) {
    float empty = std::clamp(emptyDegrees, 0.0f, 360.0f);
    if (empty <= 0) {
        context.DrawQuad(texture, quad.corners, ToSdlColor(color));
        return;
    }
    DrawUnitPolygon(context, texture, quad, SectorPolygon(empty, 360.0f - empty), ToSdlColor(color));
}

}  // namespace engine
