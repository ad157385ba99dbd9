// Mixing cost: one second of 16 playing voices at 48 kHz stereo, rendered in game frames.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/audio/mixer.h"
#include "figures.h"

namespace {

// Consumes the mix so that it cannot be optimised away.
class SinkOutput : public engine::AudioOutput {
public:
    void Submit(const float* samples, std::size_t frames) override {
        sum += samples[0] + samples[frames * 2 - 1];
    }
    float sum = 0;
};

// Noise-like clips, half mono and half stereo, of lengths that wrap at different points.
std::shared_ptr<engine::AudioClip> Clip(int index) {
    int channels = index % 2 + 1;
    std::size_t frames = static_cast<std::size_t>(engine::kMixRate) * (7 + index) / 10;
    std::vector<float> samples(frames * channels);
    std::uint32_t seed = 12345u + static_cast<std::uint32_t>(index);
    for (float& s : samples) {
        seed = seed * 1664525u + 1013904223u;
        s = static_cast<float>(seed >> 8) / (1 << 24) - 0.5f;
    }
    return engine::AudioClip::FromSamples("noise", channels, engine::kMixRate, samples);
}

void BM_Mix16Sources(benchmark::State& state) {
    engine::Mixer mixer;
    for (int i = 0; i < 16; ++i) mixer.Play(Clip(i), {.volume = 0.2f, .loop = true});
    SinkOutput out;
    for (auto _ : state) {
        for (int frame = 0; frame < 60; ++frame) mixer.Advance(1.0 / 60, &out);
        benchmark::DoNotOptimize(out.sum);
    }
}
BENCHMARK(BM_Mix16Sources)->Unit(benchmark::kMillisecond);

}  // namespace

BENCH_FIGURE("mix_16_sources_ms", [](const bench::Results& r) { return bench::Millis(r, "BM_Mix16Sources"); });
