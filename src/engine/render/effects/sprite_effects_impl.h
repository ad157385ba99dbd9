#pragma once
// Template part of sprite_effects.h.
#include "engine/render/draw_context.h"

namespace engine {

template <typename Project>
void DrawSpriteWithMaterial(DrawContext& context, EffectCache& effects, const SpriteDraw& draw,
                            const Material& material, Project project) {
    const Sprite& sprite = *draw.sprite;
    const auto& texture = *draw.texture;
    Rect local = sprite.localBounds();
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
            float widthTexels = width * sprite.pixelScale();
            int pad = static_cast<int>(std::ceil(widthTexels)) + 1;
            // The padded picture is `pad` texels larger on each side; in local units:
            float unitsPerTexel = 1.0f / (sprite.pixelScale() * sprite.pixelsPerUnit());
            float px = pad * unitsPerTexel * draw.scaleX, py = pad * unitsPerTexel * draw.scaleY;
            Rect padded{local.x - px, local.y - py, local.width + 2 * px, local.height + 2 * py};
            DrawOutline(context, effects, texture, widthTexels, project(padded), oc.WithAlpha(alpha));
        }
    }
    context.DrawQuad(texture, quad.corners, ToSdlColor(draw.color));
    if (material.effect() == MaterialEffect::Outline) {
        float location = material.GetFloat("_ShineLocation", 0);
        if (location > 0 && location < 1)
            DrawShine(context, effects, texture, quad, location, material.GetFloat("_ShineWidth", 0.1f),
                      material.GetColor("_ShineColor", Color::White()) * Color(1, 1, 1, draw.color.a));
    }
}

}  // namespace engine
