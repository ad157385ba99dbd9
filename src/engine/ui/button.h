#pragma once
// Button: raises onClick when pressed and released over it while interactable.
#include "engine/core/scene_event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable {
    DENTIST_COMPONENT(Button, Selectable)
public:
    static void Reflect(TypeBuilder<Button>& t);

    SceneEvent<> onClick;

    // Clicks the button from code (when interactable).
    void Press();
    void OnClick(const PointerEvent& e) override;
};

}  // namespace engine
