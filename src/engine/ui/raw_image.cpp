/*
 * Draws a chosen part of a picture as two textured triangles over the element's rectangle, without
 * any fill or aspect handling.
 */
#include "engine/ui/raw_image.h"

#include "engine/render/draw_context.h"
#include "engine/render/screen_quad.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(RawImage)

void RawImage::Reflect(TypeBuilder<RawImage>& t) {
    t.Field("texture", &RawImage::texture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::DrawGraphic(DrawContext& context, const UiDrawState& state) {
    Color c = DrawColor(state);
    if (c.a <= 0) return;
    ScreenQuad quad = QuadOf(rect(), state);
    SDL_Color color = ToSdlColor(c);
    // Texture rows run top to bottom: v = 1 - y.
    float u0 = uvRect.x, u1 = uvRect.x + uvRect.width, v0 = 1 - uvRect.y, v1 = 1 - (uvRect.y + uvRect.height);
    // Corners 0 and 1 are the bottom edge. A uvRect of {0, 0, 0.5, 0.5} gives them v = 1 and the
    // top edge v = 0.5.
    const SDL_Vertex v[4] = {{quad.corners[0], color, {u0, v0}},
                             {quad.corners[1], color, {u1, v0}},
                             {quad.corners[2], color, {u1, v1}},
                             {quad.corners[3], color, {u0, v1}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    std::shared_ptr<Texture> none;
    const std::shared_ptr<Texture>& tex = texture ? texture->texture() : none;
    // Texels per screen pixel: half of a 512-wide texture over 128 pixels gives 2. The small
    // minimum prevents division by zero.
    float tpp = tex ? tex->width() * std::max(uvRect.width, 1e-3f) / std::max(quad.WidthInPixels(), 1e-3f) : 1.0f;
    context.DrawTriangles(tex, tpp, v, 4, kQuad, 6);
}

}  // namespace engine
