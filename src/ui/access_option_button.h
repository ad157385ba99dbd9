#pragma once
// AccessOptionButton: the switch of one play option (steady hands, calm screen, left hand) on the
// settings panel. A click (with the panel's press animation) turns the option over and saves it;
// the switch shows the option's state every time it opens: its "on" look while the option is on,
// for good or for this run.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "shell/accessibility.h"

namespace ui {

class AccessOptionButton : public engine::Behaviour {
    DENTIST_COMPONENT(AccessOptionButton, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<AccessOptionButton>& t);

    std::string option;  // "SteadyHands", "CalmScreen" or "LeftHand"
    engine::Ref<engine::Button> button;
    engine::Ref<engine::GameObject> onObject;
    engine::Ref<engine::GameObject> offObject;

    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeOption();
    void UpdateView();

private:
    // False (with a warning once) for a name that is no option.
    bool Option(shell::AccessOption& out) const;
    engine::Connection click_;
};

}  // namespace ui
