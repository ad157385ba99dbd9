/*
 * Maps a term to its audio path and loads the clip; the short overload first finds the running
 * localization service, and gives null without one.
 */
#include "sound/localized_clip.h"

#include "engine/core/resources.h"
#include "engine/core/services.h"

namespace sound {

std::shared_ptr<engine::AudioClip> LocalizedClip(std::string_view term) {
    engine::Localization* localization = engine::FindService<engine::Localization>();
    return localization ? LocalizedClip(*localization, term) : nullptr;
}

std::shared_ptr<engine::AudioClip> LocalizedClip(const engine::Localization& localization, std::string_view term) {
    std::string path = localization.GetAudioPath(term);
    // For example, "voice/hello.wav" is loaded as "voice/hello".
    if (path.ends_with(".wav")) path.resize(path.size() - 4);  // resources add the extension
    return path.empty() ? nullptr : engine::Resources::Load<engine::AudioClip>(path);
}

}  // namespace sound
