#pragma once
// RIFF WAVE decoding: PCM 8/16/24/32-bit integer and 32-bit float (plain or extensible header),
// mono or stereo, to float samples in the file's own rate.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct WavData {
    int channels = 0;
    int sampleRate = 0;
    bool sixteenBitsOrLess = false;  // 8- or 16-bit integer samples
    std::vector<float> samples;  // interleaved when stereo
};

// Returns nothing and sets *error (if given) when the bytes are not a WAVE file we can play.
std::optional<WavData> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace engine
