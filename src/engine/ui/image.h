#pragma once
// Image: a sprite stretched over the element's rectangle (or a flat colour without a sprite).
// Filled images show only part of the picture: fillAmount (0..1) of it, cut horizontally
// (fillOrigin 0 = from the left, 1 = from the right), vertically (0 = from the bottom, 1 = from
// the top) or radially around the centre (fillOrigin 0 = bottom, 1 = right, 2 = top, 3 = left;
// clockwise or not).
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class ImageType { Simple = 0, Filled = 1 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

class Image : public Graphic, public IFillTarget {
    DENTIST_COMPONENT(Image, Graphic)
public:
    static void Reflect(TypeBuilder<Image>& t);

    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float GetFillAmount() const override { return fillAmount; }
    void SetFillAmount(float f) override { fillAmount = Clamp01(f); }
    // Sizes the element to the sprite's size in reference pixels.
    void SetNativeSize();

    // The visible part of the picture as a polygon of its unit square (the whole square when simple).
    std::vector<Vec2> VisiblePolygon() const;
    // Where the picture lies within the rectangle (smaller than it with preserveAspect).
    Rect PictureRect() const;

    void DrawGraphic(DrawContext& context, const UiDrawState& state) override;
};

}  // namespace engine
