/*
 * Supplies the rectangle and final colour that concrete graphics draw with; without a
 * RectTransform the rectangle is empty.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/rect_transform.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Graphic)

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Method("SetEnabled", &Component::SetEnabled);
}

RectTransform* Graphic::rectTransform() const {
    Transform* t = transform();
    return t->GetType().IsA(RectTransform::StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}

Rect Graphic::rect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

// Group fading multiplies only the alpha, so a group at 0.5 halves the opacity and leaves red,
// green and blue unchanged.
Color Graphic::DrawColor(const UiDrawState& state) const {
    Color c = color * tint_;
    c.a *= state.alpha;
    return c;
}

}  // namespace engine
