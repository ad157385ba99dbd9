/*
 * Implements lookup and editing of the ordered list of sound entries. Searches run from the front
 * and stop at the first match, so with duplicate ids only the earliest entry is found, changed or
 * removed. Both edits by id go through FindById and report a missing id with a warning and false.
 */
#include "sound/audio_info.h"

#include <algorithm>

#include "engine/core/log.h"

namespace sound {

AudioData::AudioData(std::string id, AudioDefault audioDefault, std::shared_ptr<engine::AudioClip> clip,
                     float volume)
    : id(std::move(id)), audioDefault(audioDefault), clip(std::move(clip)), volume(volume) {}

void AudioData::Reflect(engine::TypeBuilder<AudioData>& t) {
    t.Field("id", &AudioData::id)
        .Field("audioDefault", &AudioData::audioDefault)
        .Field("clip", &AudioData::clip)
        .Field("volume", &AudioData::volume);
}

void AudioInfo::Reflect(engine::TypeBuilder<AudioInfo>& t) { t.Field("data", &AudioInfo::data); }

// The pointer refers into the list itself, so adding or removing entries can invalidate it; don't
// keep it across such edits.
const AudioData* AudioInfo::GetAudioData(const std::string& id) const {
    auto it = std::find_if(data.begin(), data.end(), [&](const AudioData& d) { return d.id == id; });
    return it == data.end() ? nullptr : &*it;
}

// Several entries may share the Custom kind, and asking for it gives whichever comes first; look
// those up by id.
const AudioData* AudioInfo::GetAudioData(AudioDefault type) const {
    auto it = std::find_if(data.begin(), data.end(), [&](const AudioData& d) { return d.audioDefault == type; });
    return it == data.end() ? nullptr : &*it;
}

// Appends without checking for an existing id. An entry added under a used id stays hidden behind
// the earlier one.
void AudioInfo::AddAudioData(AudioDefault type, const std::string& id, float volume,
                             std::shared_ptr<engine::AudioClip> audioClip) {
    data.emplace_back(id, type, std::move(audioClip), volume);
}

std::vector<AudioData>::iterator AudioInfo::FindById(const std::string& id) {
    return std::find_if(data.begin(), data.end(), [&](const AudioData& d) { return d.id == id; });
}

bool AudioInfo::ChangeAudioData(const std::string& audioDataID, const AudioData& newAudioData) {
    auto it = FindById(audioDataID);
    if (it == data.end()) {
        engine::Log::Warning("Not find object for changing");
        return false;
    }
    // The clip is shared, not duplicated: both entries refer to the same AudioClip afterwards.
    it->clip = newAudioData.clip;
    it->volume = newAudioData.volume;
    it->audioDefault = newAudioData.audioDefault;
    return true;
}

bool AudioInfo::TryRemoveAudioData(const std::string& audioDataID) {
    auto it = FindById(audioDataID);
    if (it == data.end()) {
        engine::Log::Warning("Not find removing object");
        return false;
    }
    // Later entries move up and keep their order. If another entry has the same id, lookups find
    // that one from now on.
    data.erase(it);
    return true;
}

}  // namespace sound
