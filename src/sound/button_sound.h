#pragma once
// ButtonSound: a button's click sound, on a new voice of its own for every click, so quick clicks
// overlap; nothing while the sound is off.
#include <memory>

#include "engine/audio/audio_asset.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"

namespace sound {

class ButtonSound : public engine::Behaviour {
    DENTIST_COMPONENT(ButtonSound, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ButtonSound>& t);

    std::shared_ptr<engine::AudioClip> buttonPressedAudioClip;
    engine::Ref<engine::Button> button;

    void PlaySoundEffect();
};

}  // namespace sound
