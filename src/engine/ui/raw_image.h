#pragma once
// RawImage: a picture shown as it is, with the part given by uvRect (x, y, width, height in 0..1
// of the picture, origin bottom-left) stretched over the element's rectangle.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

class RawImage : public Graphic {
    DENTIST_COMPONENT(RawImage, Graphic)
public:
    static void Reflect(TypeBuilder<RawImage>& t);

    std::shared_ptr<Sprite> texture;
    Rect uvRect{0, 0, 1, 1};

    void DrawGraphic(DrawContext& context, const UiDrawState& state) override;
};

}  // namespace engine
