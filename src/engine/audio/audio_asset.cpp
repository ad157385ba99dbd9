/*
 * Chooses between the .wav path and its .ogg neighbour, then between decoding on the workers and
 * at once; with neither file present the .wav path is kept, so the error names that one.
 */
#include "engine/audio/audio_asset.h"

#include <system_error>

#include "engine/core/engine.h"

namespace engine {

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::Load(const std::filesystem::path& wav, std::string& error) {
    std::filesystem::path file = wav;
    std::error_code ec;
    if (!std::filesystem::exists(wav, ec)) {
        std::filesystem::path ogg = std::filesystem::path(wav).replace_extension(".ogg");
        if (std::filesystem::exists(ogg, ec)) file = ogg;
    }
    Engine* engine = Engine::Current();
    return engine && engine->scenes().loadingScene() ? AudioClip::LoadOnWorkers(file, &error)
                                                     : AudioClip::Load(file, &error);
}

}  // namespace engine
