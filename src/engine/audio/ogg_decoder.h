#pragma once
// Ogg Vorbis decoding (stb_vorbis), mono or stereo, to 16-bit samples in the file's own rate (a
// lossy stream holds no finer detail). The browser's package holds the sounds this way: a tenth
// of their WAV size.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/audio_decoder.h"

namespace engine {

// Returns nothing and sets *error (if given) when the bytes are not an Ogg Vorbis stream we can play.
std::optional<DecodedAudio> DecodeOgg(std::span<const std::uint8_t> bytes, std::string* error);

}  // namespace engine
