#pragma once
// SoundEffects: plays a configured effect (by kind, or by id for Custom) when its object becomes
// active (playOnActivate), when its button is clicked, or when its toggle changes.
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "sound/audio_default.h"

namespace sound {

class SoundEffects : public engine::Component {
    DENTIST_COMPONENT(SoundEffects, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<SoundEffects>& t);

    bool playOnActivate = false;
    AudioDefault audioDefault = AudioDefault::Custom;
    std::string audioIdForCustom;
    engine::Ref<engine::Button> reactionButton;
    engine::Ref<engine::Toggle> reactionToggle;

    void OnActivate() override;
    void OnDeactivate() override;
    void StartEffect();

private:
    engine::Connection click_, toggleChanged_;
};

}  // namespace sound
