#pragma once
// Pieces the present and win-popup tests share: an in-memory preference store that outlives the
// engine (the shell saves on teardown), a sound service with an effects source, and short clips.
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/core/scene_loader.h"
#include "engine/services/preference_store.h"
#include "sound/sound_control.h"

namespace testing_office {

// The fixture provides it to its engine, which it outlives.
struct InMemoryStore {
    engine::PreferenceStore store;
};

inline std::shared_ptr<engine::AudioClip> ShortClip(std::string name) {
    std::vector<float> samples(engine::kMixRate / 20, 0.2f);  // 50 ms
    return engine::AudioClip::FromSamples(std::move(name), 1, engine::kMixRate, samples);
}

// The sound service, built into `scene`; its playingAudioClip names the last effect it started, its
// voice source the last line spoken.
inline sound::SoundControl* MakeSoundControl(engine::Scene* scene) {
    auto roots = engine::SceneLoader::Build(engine::Json::parse(R"([{"id": 1, "name": "Sound",
        "components": [{"id": 2, "type": "SoundControl", "fields": {"ambientSource": 4, "effectsSource": 6, "voiceSource": 8}}],
        "children": [{"id": 3, "name": "Ambient", "components": [{"id": 4, "type": "AudioSource"}]},
                     {"id": 5, "name": "Effects", "components": [{"id": 6, "type": "AudioSource"}]},
                     {"id": 7, "name": "Voice", "components": [{"id": 8, "type": "AudioSource"}]}]}])"),
                                            "sound.json", scene, nullptr);
    return roots.empty() ? nullptr : roots[0]->GetComponent<sound::SoundControl>();
}

}  // namespace testing_office
