#pragma once
// A headless engine with an in-memory store, the SoundControl template instantiated with a small
// in-memory AudioInfo, and a capture of the log and of the loudest sample of each frame's mix.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_format.h"
#include "engine/audio/audio_module.h"
#include "engine/core/core_fixture.h"
#include "engine/services/preference_store.h"
#include "shell/player_data.h"
#include "sound/another_audio_source_destroyer.h"
#include "sound/sound_control.h"

namespace sound_test {

using sound::AudioDefault;

// A clip holding one constant sample value, so the mix's peak tells what is heard and how loud.
inline std::shared_ptr<engine::AudioClip> Tone(std::string name, double seconds, float value) {
    std::vector<float> samples(static_cast<std::size_t>(std::llround(seconds * engine::kMixRate)), value);
    return engine::AudioClip::FromSamples(std::move(name), 1, engine::kMixRate, samples);
}

class PeakOutput : public engine::AudioOutput {
public:
    void Submit(const float* samples, std::size_t frames) override {
        peak = 0;
        for (std::size_t i = 0; i < frames * 2; ++i) peak = std::max(peak, std::abs(samples[i]));
    }
    float peak = 0;  // of the last block
};

struct SoundFixture : testing_core::EngineFixture {
    engine::PreferenceStore store;
    PeakOutput out;
    std::vector<std::pair<engine::LogLevel, std::string>> lines;

    std::shared_ptr<engine::AudioClip> receptionMusic = Tone("reception", 2.0, 0.1f);
    std::shared_ptr<engine::AudioClip> officeMusic = Tone("office", 2.0, 0.1f);
    std::shared_ptr<engine::AudioClip> click = Tone("click", 0.1, 0.3f);
    std::shared_ptr<engine::AudioClip> pop = Tone("pop", 0.1, 0.3f);
    std::shared_ptr<sound::AudioInfo> info = std::make_shared<sound::AudioInfo>();

    sound::SoundControl* control = nullptr;
    engine::AudioSource* ambient = nullptr;
    engine::AudioSource* effects = nullptr;

    SoundFixture() {
        engine.services().Provide(store);
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) { lines.emplace_back(level, m); });
        engine.Module<engine::AudioModule>().SetOutput(&out);
        info->AddAudioData(AudioDefault::Reception, "Reception", 0.5f, receptionMusic);
        info->AddAudioData(AudioDefault::Office, "Office", 0.5f, officeMusic);
        info->AddAudioData(AudioDefault::ClickButton, "ClickButton", 0.5f, click);
        info->AddAudioData(AudioDefault::Custom, "pop", 0.5f, pop);
    }
    ~SoundFixture() override { engine.services().Withdraw(store); }

    static const shell::Settings& Saved() { return shell::PlayerData::Instance()->settings->Value(); }
    // Sets the saved settings as if an earlier session had left them.
    static void Seed(bool soundOn, float effect = 1, float ambientCoefficient = 1) {
        shell::Settings s = Saved();
        s.isSoundEnable = soundOn;
        s.effectVolumeCoefficient = effect;
        s.ambientVolumeCoefficient = ambientCoefficient;
        shell::PlayerData::Instance()->settings->SetValue(s);
    }

    // The service from its data template, with the test's AudioInfo.
    sound::SoundControl* MakeControl() {
        engine::GameObject* object = engine::Instantiate("SoundControl");
        EXPECT_NE(object, nullptr);
        if (!object) return nullptr;
        auto* made = object->GetComponent<sound::SoundControl>();
        made->audioInfo = info;
        if (!control) {
            control = made;
            ambient = made->ambientSource.Get();
            effects = made->effectsSource.Get();
        }
        return made;
    }
    std::size_t Voices() const {
        return control->gameObject()->GetComponentsInChildren<sound::AnotherAudioSourceDestroyer>().size();
    }
    std::vector<std::string> LinesAt(engine::LogLevel level) const {
        std::vector<std::string> out;
        for (const auto& [l, m] : lines)
            if (l == level) out.push_back(m);
        return out;
    }
    std::size_t SaveLines() const {
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.second.rfind("Save:", 0) == 0; });
    }
};

}  // namespace sound_test
