#pragma once
// ChangeSoundStatusButton: the sound switch of the settings panel. It shows the picture of the
// saved state and, pressed, toggles the sound with the settings panel's press animation (the
// toggle runs when the button is smallest). Each activation adds its one click listener and each
// deactivation removes it, so reopening the panel never stacks toggles.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace sound {

class ChangeSoundStatusButton : public engine::Behaviour {
    DENTIST_COMPONENT(ChangeSoundStatusButton, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ChangeSoundStatusButton>& t);

    engine::Ref<engine::Image> buttonView;
    engine::Ref<engine::GameObject> soundOnObject;
    engine::Ref<engine::GameObject> soundOffObject;
    engine::Ref<engine::Button> button;

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateView();
    void ChangeSoundStatus();

private:
    engine::Connection click_;
};

}  // namespace sound
