#pragma once
// Clips as resources: "audio/sfx/pop" is data/audio/sfx/pop.wav, or pop.ogg where the package
// holds the sounds compressed (the browser's) and the .wav is not there. While a scene loads, its
// clips are decoded on the load workers; otherwise at once. Like pictures, a clip leaves the cache
// once no loaded scene holds it (Resources::ReleaseUnused).
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace engine {

template <> struct AssetTraits<AudioClip> {
    static constexpr const char* folder = "";
    static constexpr const char* extension = ".wav";
    static constexpr bool releasedWhenUnused = true;
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
