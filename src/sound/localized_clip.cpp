/*
 * Turns a term into an audio path for the current language and loads the clip found there.
 */
#include "sound/localized_clip.h"

#include "engine/core/resources.h"
#include "engine/services/localization.h"

namespace sound {

std::shared_ptr<engine::AudioClip> LocalizedClip(std::string_view term) {
    engine::Localization* localization = engine::Localization::Current();
    if (!localization) return nullptr;
    std::string path = localization->GetAudioPath(term);
    // For example, "voice/hello.wav" is loaded as "voice/hello".
    if (path.ends_with(".wav")) path.resize(path.size() - 4);  // resources add the extension
    return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
}

}  // namespace sound
