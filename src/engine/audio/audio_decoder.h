#pragma once
// Decoding a sound file to samples in the file's own rate; the decoder is picked by the file's
// extension (".wav": wav_decoder.h, ".ogg": ogg_decoder.h).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The rates a sound file may have: slower ones would blow a small file up to a huge clip when
// resampled to the mix rate.
inline constexpr std::uint32_t kMinAudioRate = 8000;
inline constexpr std::uint32_t kMaxAudioRate = 384000;

struct DecodedAudio {
    int channels = 0;
    int sampleRate = 0;
    // Interleaved when stereo. Sources of 16 bits or fewer fill samples16 (full scale 32768),
    // finer ones samples; the other stays empty.
    std::vector<std::int16_t> samples16;
    std::vector<float> samples;
};

// Nothing, with *error (if given) set, when the bytes do not decode or no decoder takes the
// file's extension.
std::optional<DecodedAudio> DecodeAudioFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                            std::string* error);

}  // namespace engine
