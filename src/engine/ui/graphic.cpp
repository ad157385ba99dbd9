/*
 * Gives the concrete graphics their shared helpers: the element's rectangle, its final colour and
 * its projection to a screen quad.
 */
#include "engine/ui/graphic.h"

#include "engine/render/screen_quad.h"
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
    // The type is checked before the cast, because an object may carry a plain Transform; callers
    // then get null.
    return t->GetType().IsA(RectTransform::StaticType()) ? static_cast<RectTransform*>(t) : nullptr;
}

Rect Graphic::rect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

Color Graphic::DrawColor(const UiDrawState& state) const {
    Color c = color * tint_;
    // Alphas multiply: colour 0.8, tint 0.5 and groups 0.5 give 0.2.
    c.a *= state.alpha;
    return c;
}

ScreenQuad Graphic::QuadOf(Rect local, const UiDrawState& state) const {
    return ProjectScreenRect(state.toScreen, local, state.outputHeight);
}

}  // namespace engine
