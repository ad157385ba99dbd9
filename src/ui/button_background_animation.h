#pragma once
// ButtonBackgroundAnimation: a two-step button. Its press slides out a background carrying the
// real action; after three seconds the background slides back and OnBackgroundDisappear fires.
// While the background is out the button takes no pointer input, so the two slides alternate; it
// stays out while a finger holds a button on it. A button on the background may take it back
// before its time (the office's "stay"): each slide happens only from the other side, so the
// timer's later return, or a second tap, does not move it a second time.
#include "engine/core/component.h"
#include "engine/core/scene_event.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace ui {

class ButtonBackgroundAnimation : public engine::Behaviour {
    DENTIST_COMPONENT(ButtonBackgroundAnimation, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ButtonBackgroundAnimation>& t);

    engine::Ref<engine::RectTransform> buttonBackground;
    engine::Ref<engine::Button> backButton;  // default: the button on this object
    float targetYPosOffset = 0;              // slide distance
    engine::SceneEvent<> OnBackgroundDisappear;

    engine::RectTransform* ButtonBackground() const { return buttonBackground.Get(); }

    // false slides the background out (and back after three seconds); true slides it back.
    void ChangeButtonBackgroundView(bool isShowed);

    void OnCreate() override;
    void OnPress(const engine::PointerEvent& e) override;
    void OnRelease(const engine::PointerEvent& e) override;

private:
    void SlideBack();
    void SetButtonRaycast(bool value) const;
    bool IsBackgroundPressed() const;
    void SlideBackground(float deltaY);
    engine::Routine ReturnLater();

    engine::TweenHandle pressTween_;
    engine::TweenHandle slideTween_;
    engine::RoutineHandle returnTimer_;
    bool isOut_ = false;
};

}  // namespace ui
