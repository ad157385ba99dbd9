#pragma once
// AudioListener: while it is enabled and active everything is heard; switched off, the mix is
// silent and the voices go on advancing.
#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
    DENTIST_COMPONENT(AudioListener, Component)
public:
    void OnActivate() override;
    void OnDeactivate() override;
};

}  // namespace engine
