#pragma once
// SpriteRenderer: draws a sprite at its object's transform, tinted by `color`, mirrored by flipX /
// flipY (around the pivot), through its material (see material.h for the effects).
#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class SpriteRenderer : public Renderer, public IColorTarget {
    DENTIST_COMPONENT(SpriteRenderer, Renderer)
public:
    static void Reflect(TypeBuilder<SpriteRenderer>& t);

    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    // The renderer's own material: setting a property changes this renderer only.
    Material& material() { return material_; }
    const Material& material() const { return material_; }
    void SetMaterial(Material m) { material_ = std::move(m); }

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }

    // The sprite's rectangle in world space, as an axis-aligned box (x, y).
    Rect worldBounds() const;

    void Draw(DrawContext& context, const Camera& camera) override;

private:
    Material material_;
};

}  // namespace engine
