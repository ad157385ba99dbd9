#pragma once
// Graphic: the base of everything a canvas draws (images, raw images, text). Drawn in hierarchy
// order (children over parents) with its colour times the tint its selectable sets, faded by the
// canvas groups above it. A graphic with raycastTarget receives pointer input (and blocks the
// world beneath it) within its rectangle.
#include "engine/core/component.h"
#include "engine/core/rect.h"
#include "engine/tween/tween_targets.h"

namespace engine {

class DrawContext;
class RectTransform;
struct ScreenQuad;

// What a graphic is drawn with: its matrix to screen pixels (y up) and the inherited alpha.
struct UiDrawState {
    Mat4 toScreen;
    float alpha = 1;
    int outputHeight = 0;
    // Screen pixels per local unit (the canvas scale times the element's own scale).
    float pixelsPerUnit = 1;
};

class Graphic : public Component, public IColorTarget {
    DENTIST_COMPONENT(Graphic, Component)
public:
    static void Reflect(TypeBuilder<Graphic>& t);

    Color color = Color::White();
    bool raycastTarget = true;

    Color GetColor() const override { return color; }
    void SetColor(Color c) override { color = c; }
    // The selectable's colour tint, applied on top of `color`.
    Color tint() const { return tint_; }
    void SetTint(Color c) { tint_ = c; }

    RectTransform* rectTransform() const;
    // The element's rectangle in its local space (empty without a RectTransform).
    Rect rect() const;

    virtual void DrawGraphic(DrawContext& context, const UiDrawState& state) = 0;
    // Whether a point of the element's local space hits it.
    virtual bool HitsLocalPoint(Vec2 local) const { return rect().Contains(local); }

protected:
    // The colour to draw with: color x tint, alpha faded by the groups.
    Color DrawColor(const UiDrawState& state) const;
    ScreenQuad QuadOf(Rect local, const UiDrawState& state) const;

private:
    Color tint_ = Color::White();
};

}  // namespace engine
