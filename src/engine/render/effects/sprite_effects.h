#pragma once
// The built-in material effects, drawn on the CPU side as geometry over cached pictures.
#include "engine/render/material.h"
#include "engine/render/screen_quad.h"
#include "engine/render/sprite.h"

namespace engine {

class DrawContext;
class EffectCache;

struct SpriteDraw {
    const Sprite* sprite;
    const std::shared_ptr<Texture>* texture;
    Color color;          // the renderer's tint
    float scaleX = 1, scaleY = 1;  // flips as -1
};

// Draws the sprite through its material: outline under it and shine over it, or the radial arc.
// `project` maps a rectangle of the sprite's local space (world units) onto the output.
template <typename Project>
void DrawSpriteWithMaterial(DrawContext& context, EffectCache& effects, const SpriteDraw& draw,
                            const Material& material, Project project);

// Pieces, for reuse by the UI.
void DrawShine(DrawContext& context, EffectCache& effects, const std::shared_ptr<Texture>& texture,
               const ScreenQuad& quad, float location, float width, Color color);
// The visible part of a radial arc whose first `emptyDegrees` (clockwise from 12 o'clock) are hidden.
void DrawArc(DrawContext& context, const std::shared_ptr<Texture>& texture, const ScreenQuad& quad,
             float emptyDegrees, Color color);

}  // namespace engine

#include "engine/render/effects/sprite_effects_impl.h"
