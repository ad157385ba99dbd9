/*
 * Draws a sprite with its tint, mirroring and material, and computes the world box it covers. Draw
 * and worldBounds each read the sprite and transform afresh, so nothing goes stale between calls.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/transform.h"
#include "engine/render/effects/sprite_effects.h"
#include "engine/render/render_system.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("material", &SpriteRenderer::material_);
}

// Takes the extremes of the four transformed corners: an unscaled 2 x 1 sprite turned 90 degrees
// gives a 1 x 2 box. Mirroring is not applied.
Rect SpriteRenderer::worldBounds() const {
    if (!sprite) return {};
    Rect local = sprite->localBounds();
    Mat4 m = transform()->localToWorldMatrix();
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 c : {local.min(), Vec2{local.x + local.width, local.y}, local.max(), Vec2{local.x, local.y + local.height}}) {
        Vec3 w = m.MultiplyPoint(Vec3(c));
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void SpriteRenderer::Draw(DrawContext& context, const Camera& camera) {
    if (!sprite || color.a <= 0) return;
    Mat4 m = transform()->localToWorldMatrix();
    SpriteDraw draw{sprite.get(), &sprite->texture(), color, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    // The callback projects rectangles through the same matrix m, so they follow the object's
    // position, rotation and scale.
    DrawSpriteWithMaterial(context, RenderSystem::Get().effects(), draw, material_,
                           [&](Rect r) { return ProjectWorldRect(m, r, camera, context.height()); });
}

}  // namespace engine
