/*
 * Decodes an Ogg Vorbis stream held in memory to interleaved 16-bit samples. Channel count and
 * rate are checked before any samples are decoded, then blocks are appended until the decoder
 * gives no more. Only after that are the decoder's error and the page structure examined, so a
 * damaged or shortened stream yields an error and no partial sound.
 */
#include "engine/audio/ogg_decoder.h"

#include <climits>
#include <cstring>
#include <memory>

#define STB_VORBIS_NO_STDIO
#define STB_VORBIS_NO_PUSHDATA_API
#include <stb_vorbis.h>

namespace engine {
namespace {

struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};

std::string Describe(int code) {
    switch (code) {
    case VORBIS_unexpected_eof: return "the stream is cut short";
    case VORBIS_outofmem: return "out of memory";
    case VORBIS_missing_capture_pattern:
    case VORBIS_invalid_first_page: return "not an Ogg stream";
    case VORBIS_feature_not_supported: return "an unsupported Vorbis feature (floor 0)";
    default: return "invalid Ogg Vorbis data (stb_vorbis error " + std::to_string(code) + ")";
    }
}

// Whether the bytes are whole Ogg pages, the last one marked as the stream's end: stb_vorbis
// plays a file cut after some page as a shorter sound without a word.
bool WholeStream(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kHeader = 27;   // "OggS", version, flags, granule, serial, sequence, crc, segments
    constexpr std::uint8_t kLastPage = 4;
    std::size_t at = 0;
    bool last = false;
    while (at + kHeader <= bytes.size() && std::memcmp(bytes.data() + at, "OggS", 4) == 0) {
        const std::size_t segments = bytes[at + kHeader - 1];
        // The segment table must lie inside the bytes before the loop below reads it.
        if (at + kHeader + segments > bytes.size()) return false;
        // Each table byte is the length of one segment: two segments of 255 and 40 bytes make a
        // page of 27 + 2 + 295 = 324 bytes.
        std::size_t size = kHeader + segments;
        for (std::size_t i = 0; i < segments; ++i) size += bytes[at + kHeader + i];
        last = (bytes[at + 5] & kLastPage) != 0;
        at += size;
    }
    // A cut page body puts at beyond the size and trailing bytes leave it short, so both fail the
    // comparison.
    return last && at == bytes.size();
}

}  // namespace

std::optional<DecodedAudio> DecodeOgg(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string scratch;
    if (!error) error = &scratch;
    // stb_vorbis takes the length as an int, so the cast below needs this bound.
    if (bytes.size() > INT_MAX) {
        *error = "file too large";
        return std::nullopt;
    }
    int code = 0;
    std::unique_ptr<stb_vorbis, Closer> vorbis(
        stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
    if (!vorbis) {
        *error = Describe(code);
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    if (info.channels != 1 && info.channels != 2) {
        *error = "unsupported channel count " + std::to_string(info.channels);
        return std::nullopt;
    }
    if (info.sample_rate < kMinAudioRate || info.sample_rate > kMaxAudioRate) {
        *error = "unsupported sample rate " + std::to_string(info.sample_rate);
        return std::nullopt;
    }
    DecodedAudio out;
    out.channels = info.channels;
    out.sampleRate = static_cast<int>(info.sample_rate);
    // A block of frames at a time; stb_vorbis clips overshoots beyond full scale.
    constexpr int kBlockSamples = 8192;
    // Starts at 1 only to enter the loop; 0 frames ends it.
    for (int frames = 1; frames > 0;) {
        const std::size_t at = out.samples16.size();
        out.samples16.resize(at + kBlockSamples);
        frames = stb_vorbis_get_samples_short_interleaved(vorbis.get(), out.channels, out.samples16.data() + at,
                                                          kBlockSamples);
        // The count is per channel: 4096 stereo frames are 8192 samples. The last round, with 0
        // frames, gives its whole extension back.
        out.samples16.resize(at + static_cast<std::size_t>(frames) * static_cast<std::size_t>(out.channels));
    }
    // The loop also stops at 0 frames after a failure, so the error has to be asked for. Asking
    // resets it in stb_vorbis, hence the one call whose result is kept.
    if (int failure = stb_vorbis_get_error(vorbis.get()); failure != VORBIS__no_error || !WholeStream(bytes)) {
        *error = Describe(failure != VORBIS__no_error ? failure : VORBIS_unexpected_eof);
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
