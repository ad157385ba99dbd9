#pragma once
// HiddenOnCalmScreen: an effect that fills the screen (the victory burst) and is left out on a
// calm screen: its object switches itself off whenever it comes on while the option is on.
#include "engine/core/component.h"

namespace ui {

class HiddenOnCalmScreen : public engine::Behaviour {
    DENTIST_COMPONENT(HiddenOnCalmScreen, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<HiddenOnCalmScreen>&) {}

    void OnActivate() override;
};

}  // namespace ui
