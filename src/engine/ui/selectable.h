#pragma once
// Selectable: the base of the UI controls. It receives the pointer hooks of its element (a press
// on one of its graphics, or a child's without handlers of its own) and tints its target graphic:
// normalColor at rest, pressedColor while pressed, disabledColor when not interactable, fading
// over fadeDuration seconds. Interactable means its own flag and every canvas group above it.
#include "engine/core/component.h"

namespace engine {

class Graphic;

class Selectable : public Behaviour {
    DENTIST_COMPONENT(Selectable, Behaviour)
public:
    static void Reflect(TypeBuilder<Selectable>& t);

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPress(const PointerEvent& e) override;
    void OnRelease(const PointerEvent& e) override;
    void Tick() override;

protected:
    void OnActivate() override;

private:
    Color TargetTint() const;
    bool pressed_ = false;
    Color fadeFrom_ = Color::White();
    float fadeTime_ = 0;
    Color lastTarget_ = Color::White();
};

}  // namespace engine
