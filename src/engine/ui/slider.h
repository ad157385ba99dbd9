#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging along it. The fill
// (fillRect) stretches from the start to the value, the handle (handleRect) sits at the value;
// both are moved through their anchors inside their parents' rectangles, and pointer positions
// are read in the handle's parent (or the fill's, or the slider's own rectangle).
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
    DENTIST_COMPONENT(Slider, Selectable)
public:
    static void Reflect(TypeBuilder<Slider>& t);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    SceneEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(Lerp(minValue, maxValue, t)); }

    void OnPress(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;

protected:
    void OnActivate() override;

private:
    float Clamped(float v) const;
    void SetFromPointer(Vec2 screenPoint);
    void ShowValue();
    float value_ = 0;
};

}  // namespace engine
