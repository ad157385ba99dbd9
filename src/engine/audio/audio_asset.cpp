#include "engine/audio/audio_asset.h"

#include "engine/core/engine.h"

namespace engine {

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::Load(const std::filesystem::path& file, std::string& error) {
    Engine* engine = Engine::Current();
    return engine && engine->scenes().loadingScene() ? AudioClip::LoadOnWorkers(file, &error)
                                                     : AudioClip::Load(file, &error);
}

}  // namespace engine
