#include "sound/localized_audio_button.h"

#include "engine/audio/audio_asset.h"
#include "engine/core/resources.h"
#include "engine/services/localization.h"
#include "sound/sound_control.h"

namespace sound {

DENTIST_REGISTER_COMPONENT(LocalizedAudioButton)

void LocalizedAudioButton::Reflect(engine::TypeBuilder<LocalizedAudioButton>& t) {
    using C = LocalizedAudioButton;
    t.Field("button", &C::button)
        .Field("localizationComponent", &C::localizationComponent)
        .Field("audioVolume", &C::audioVolume)
        .Method("PlayLocalizedClip", &C::PlayLocalizedClip);
}

void LocalizedAudioButton::OnStart() {
    if (engine::Button* target = button.Get())
        clickToken_ = target->onClick.AddListener([this] { PlayLocalizedClip(); });
}

void LocalizedAudioButton::OnDispose() {
    if (engine::Button* target = button.Get()) target->onClick.RemoveListener(clickToken_);
}

void LocalizedAudioButton::PlayLocalizedClip() {
    engine::Localization* localization = engine::Localization::Current();
    if (!localization || !localizationComponent) return;
    std::string path = localization->GetAudioPath(localizationComponent->term);
    if (path.size() > 4 && path.ends_with(".wav")) path.resize(path.size() - 4);
    auto clip = path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
    if (SoundControl* control = SoundControl::Instance.Get()) control->PlayCustomEffectClip(clip, audioVolume, false);
}

}  // namespace sound
