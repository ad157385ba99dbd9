#pragma once
// The sound configuration: AudioData entries (a clip with its id, kind and volume factor) held in
// order by the AudioInfo config asset ("AudioInfo" -> data/config/AudioInfo.json).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_asset.h"
#include "engine/core/reflection.h"
#include "sound/audio_default.h"

namespace sound {

struct AudioData {
    std::string id;
    AudioDefault audioDefault = AudioDefault::Custom;
    std::shared_ptr<engine::AudioClip> clip;
    float volume = 1;

    AudioData() = default;
    AudioData(std::string id, AudioDefault audioDefault, std::shared_ptr<engine::AudioClip> clip, float volume);

    static void Reflect(engine::TypeBuilder<AudioData>& t);
};

struct AudioInfo {
    std::vector<AudioData> data;

    static void Reflect(engine::TypeBuilder<AudioInfo>& t);

    // The first entry with this id (or kind), in list order; null when there is none.
    const AudioData* GetAudioData(const std::string& id) const;
    const AudioData* GetAudioData(AudioDefault type) const;

    // Asset maintenance; the game itself only reads the asset.
    void AddAudioData(AudioDefault type, const std::string& id, float volume,
                      std::shared_ptr<engine::AudioClip> audioClip);
    // Takes clip, volume and kind from newAudioData into the first entry with this id (the id stays).
    bool ChangeAudioData(const std::string& audioDataID, const AudioData& newAudioData);
    bool TryRemoveAudioData(const std::string& audioDataID);

private:
    std::vector<AudioData>::iterator FindById(const std::string& id);
};

}  // namespace sound
