/*
 * Draws one sprite in layers chosen by its material's effect. The sprite's local rectangle is
 * flipped and projected to a quad; a radial arc then replaces the plain picture, while an outline
 * goes beneath it and a shine on top. Later calls cover earlier ones, so the order of the draws is
 * the layering.
 */
#pragma once
// Template part of sprite_effects.h.
#include "engine/render/draw_context.h"
#include "engine/render/effects/effect_cache.h"

namespace engine {

template <typename Project>
void DrawSpriteWithMaterial(DrawContext& context, EffectCache& effects, const SpriteDraw& draw,
                            const Material& material, Project project) {
    const Sprite& sprite = *draw.sprite;
    const auto& texture = *draw.texture;
    if (!texture->ready()) return;  // drawn once its pixels are here
    Rect local = sprite.localBounds();
    // A flip leaves a negative size: x -0.5, width 1 becomes x 0.5, width -1, the same span with
    // its edges swapped, which mirrors the picture.
    local = {local.x * draw.scaleX, local.y * draw.scaleY, local.width * draw.scaleX, local.height * draw.scaleY};
    ScreenQuad quad = project(local);

    if (material.effect() == MaterialEffect::RadialArc) {
        DrawArc(context, texture, quad, material.GetFloat("_Arc2", 0), draw.color);
        return;
    }
    if (material.effect() == MaterialEffect::Outline) {
        float width = material.GetFloat("_OutlineWidth", 0);
        Color oc = material.GetColor("_OutlineColor", Color::White());
        float alpha = oc.a * material.GetFloat("_OutlineAlpha", 1) * draw.color.a;
        if (width > 0 && alpha > 0) {
            // Made from the level the sprite is drawn at, in that level's pixels.
            const int level = DrawContext::QuadLevel(*texture, quad.corners);
            const ImagePixels& pixels = texture->Level(level);
            // Converts the width to the chosen level's pixels: with a pixelScale of 1, width 4 on
            // a 1024-wide texture becomes 2 at a 512-wide level.
            float widthTexels = width * sprite.pixelScale() * pixels.width / texture->width();
            const EffectCache::Outline& outline = effects.GetOutline(texture, level, widthTexels);
            // The outline picture is `pad` of those pixels larger on each side; in local units:
            float px = outline.pad * local.width / pixels.width, py = outline.pad * local.height / pixels.height;
            // px and py take the sign of the flipped size, so the rectangle still grows outwards:
            // x 0.5, width -1 with px -0.1 gives x 0.6, width -1.2.
            Rect padded{local.x - px, local.y - py, local.width + 2 * px, local.height + 2 * py};
            context.DrawQuad(outline.texture, project(padded).corners, ToSdlColor(oc.WithAlpha(alpha)));
        }
    }
    context.DrawQuad(texture, quad.corners, ToSdlColor(draw.color));
    if (material.effect() == MaterialEffect::Outline) {
        float location = material.GetFloat("_ShineLocation", 0);
        // At 0 or below, the default included, and at 1 or above no shine is drawn.
        if (location > 0 && location < 1)
            DrawShine(context, effects, texture, quad, location, material.GetFloat("_ShineWidth", 0.1f),
                      material.GetColor("_ShineColor", Color::White()) * Color(1, 1, 1, draw.color.a));
    }
}

}  // namespace engine
