/*
 * Keeps a value and mirrors it in the anchors of the fill and the handle. A press or drag becomes
 * a position from 0 to 1, which is mapped to the range and handed to SetValue. That clamps it,
 * moves the visuals and then tells the listeners. SetValueWithoutNotify and activation stop short
 * of the event.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Slider)

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Field("direction", &Slider::direction)
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value_)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

float Slider::Clamped(float v) const {
    // std::clamp needs its bounds in order, and minValue may be the larger of the two.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const {
    // Avoids dividing by an empty range. A range from 10 down to 0 works: value 2 gives (2 - 10) /
    // -10 = 0.8.
    if (Approximately(minValue, maxValue)) return 0;
    return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamped(v);
    ShowValue();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compared after rounding: with wholeNumbers, going from 3.2 to 3.4 stays at 3 and raises
    // nothing.
    if (value_ != before) onValueChanged.Invoke(value_);
}

void Slider::OnActivate() {
    Selectable::OnActivate();
    // The reflected field writes value_ directly, so it is clamped here before it is shown.
    value_ = Clamped(value_);
    ShowValue();
}

void Slider::ShowValue() {
    float t = normalizedValue();
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = vertical ? 1 : 0;
    auto set = [axis](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        // At 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed. The other axis keeps its
        // anchors.
        fill->SetAnchorMin(set(fill->anchorMin(), reversed ? 1 - t : 0));
        fill->SetAnchorMax(set(fill->anchorMax(), reversed ? 1 : t));
    }
    if (RectTransform* handle = handleRect.Get()) {
        float at = reversed ? 1 - t : t;
        handle->SetAnchorMin(set(handle->anchorMin(), at));
        handle->SetAnchorMax(set(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(Vec2 screenPoint) {
    Transform* area = transform();
    if (RectTransform* h = handleRect.Get(); h && h->parent()) area = h->parent();
    else if (RectTransform* f = fillRect.Get(); f && f->parent()) area = f->parent();
    // The cast below is valid only for a RectTransform, and a parent may be a plain Transform.
    if (!area->GetType().IsA(RectTransform::StaticType())) return;
    Rect r = static_cast<RectTransform*>(area)->rect();
    Vec3 local = area->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    bool vertical = direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    float length = vertical ? r.height : r.width;
    if (length <= 0) return;
    // With r.x = -100, width 200 and local.x = 50 this gives 0.75, which a reversed slider turns
    // into 0.25.
    float t = Clamp01(vertical ? (local.y - r.y) / length : (local.x - r.x) / length);
    SetNormalizedValue(reversed ? 1 - t : t);
}

void Slider::OnPress(const PointerEvent& e) {
    // The base sets the pressed state first; OnDrag relies on it to ignore drags that didn't begin
    // with an accepted press.
    Selectable::OnPress(e);
    if (IsInteractable()) SetFromPointer(e.screenPosition);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable() && isPressed()) SetFromPointer(e.screenPosition);
}

}  // namespace engine
