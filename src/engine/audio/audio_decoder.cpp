/*
 * Picks the decoder by an exact match on the lower-case extension; the path serves only for that,
 * as the samples come from the bytes passed in, and other extensions give an error.
 */
#include "engine/audio/audio_decoder.h"

#include "engine/audio/ogg_decoder.h"
#include "engine/audio/wav_decoder.h"

namespace engine {

std::optional<DecodedAudio> DecodeAudioFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                                            std::string* error) {
    const std::string extension = file.extension().string();
    if (extension == ".wav") return DecodeWav(bytes, error);
    if (extension == ".ogg") return DecodeOgg(bytes, error);
    if (error) *error = "no decoder for '" + extension + "' files";
    return std::nullopt;
}

}  // namespace engine
