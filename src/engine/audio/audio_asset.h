/*
 * Lets the resource system load an AudioClip by path, passing the file and the error text straight
 * on to AudioClip::Load.
 */
#pragma once
// Clips as resources: "audio/sfx/pop" is data/audio/sfx/pop.wav.
#include "engine/audio/audio_clip.h"
#include "engine/core/resources.h"

namespace engine {

template <> struct AssetTraits<AudioClip> {
    static constexpr const char* folder = "";
    static constexpr const char* extension = ".wav";
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, std::string& error) {
        return AudioClip::Load(file, &error);
    }
};

}  // namespace engine
