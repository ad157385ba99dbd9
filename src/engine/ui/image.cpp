/*
 * Draws a sprite or a flat colour in the element's rectangle, whole or cut to a fill shape.
 * DrawGraphic takes the place from PictureRect and, for filled images, the shape from
 * VisiblePolygon, which works in the unit square and so does not depend on size.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_context.h"
#include "engine/render/effects/shapes.h"
#include "engine/render/screen_quad.h"
#include "engine/ui/rect_transform.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Image)

void Image::Reflect(TypeBuilder<Image>& t) {
    t.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetNativeSize", &Image::SetNativeSize)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    Vec2 native = sprite->pixelSize();
    // With a size of 250 and a sizeDelta of 50 the anchors give 200, so a sprite 64 wide needs a
    // sizeDelta of -136.
    Vec2 parentPart = rt->size() - rt->sizeDelta();  // what the anchors contribute
    rt->SetSizeDelta(native - parentPart);
}

std::vector<Vec2> Image::VisiblePolygon() const {
    const std::vector<Vec2> square = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    if (type == ImageType::Simple) return square;
    float f = Clamp01(fillAmount);
    if (f <= 0) return {};
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // The last three arguments describe the edge a*x + b*y + c = 0, whose non-negative
            // side is kept. At f = 0.25, origin 0 keeps x <= 0.25 and origin 1 keeps x >= 0.75.
            return fillOrigin == 1 ? ClipPolygon(square, 1, 0, -(1 - f)) : ClipPolygon(square, -1, 0, f);
        case FillMethod::Vertical:
            return fillOrigin == 1 ? ClipPolygon(square, 0, 1, -(1 - f)) : ClipPolygon(square, 0, -1, f);
        case FillMethod::Radial360: {
            static const float kOriginAngle[4] = {180, 90, 0, 270};  // bottom, right, top, left
            return SectorPolygon(kOriginAngle[std::clamp(fillOrigin, 0, 3)], f * 360.0f, fillClockwise);
        }
    }
    return square;
}

Rect Image::PictureRect() const {
    Rect r = rect();
    if (!preserveAspect || !sprite || r.width <= 0 || r.height <= 0) return r;
    Vec2 s = sprite->pixelSize();
    // The smaller ratio makes both sides fit: a 64x64 sprite in a 100x50 rectangle becomes 50x50,
    // with 25 left free on either side.
    float scale = std::min(r.width / s.x, r.height / s.y);
    Vec2 size = s * scale;
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

void Image::DrawGraphic(DrawContext& context, const UiDrawState& state) {
    Color c = DrawColor(state);
    if (c.a <= 0) return;
    ScreenQuad quad = QuadOf(PictureRect(), state);
    std::shared_ptr<Texture> none;
    const std::shared_ptr<Texture>& texture = sprite ? sprite->texture() : none;
    if (type == ImageType::Simple) context.DrawQuad(texture, quad.corners, ToSdlColor(c));
    else DrawUnitPolygon(context, texture, quad, VisiblePolygon(), ToSdlColor(c));
}

}  // namespace engine
