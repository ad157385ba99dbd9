#pragma once
// RIFF WAVE decoding: PCM 8/16/24/32-bit integer and 32-bit float (plain or extensible header),
// mono or stereo, to samples in the file's own rate: 16-bit ones for 8- and 16-bit data, float
// ones for finer data.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_decoder.h"

namespace engine {

// Returns nothing and sets *error (if given) when the bytes are not a WAVE file we can play.
std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace engine
