#pragma once
// SoundVolumeControl: the volume slider. It shows the saved music volume whenever it becomes
// active (without counting that as a change) and sets both saved volumes as it moves.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/slider.h"

namespace sound {

class SoundVolumeControl : public engine::Behaviour {
    DENTIST_COMPONENT(SoundVolumeControl, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<SoundVolumeControl>& t);

    engine::Ref<engine::Slider> volumeSlider;

    void OnActivate() override;
    void OnDeactivate() override;
    void ChangeVolume(float newValue);

private:
    engine::Connection valueChanged_;
};

}  // namespace sound
