#pragma once
// LocalizedAudioButton: plays, when clicked, the voice clip of its label's term in the current
// language (a term without a clip in that language plays nothing).
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"

namespace sound {

class LocalizedAudioButton : public engine::Behaviour {
    DENTIST_COMPONENT(LocalizedAudioButton, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<LocalizedAudioButton>& t);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::LocalizedText> localizationComponent;
    float audioVolume = 1;

    void OnStart() override;
    void PlayLocalizedClip();

private:
    engine::Connection click_;
};

}  // namespace sound
