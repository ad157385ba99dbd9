/*
 * Decodes a RIFF WAVE file held in memory: a walk over the chunks finds the format and the sample
 * bytes, then the samples are converted one by one. ReadFormat admits only the formats that the
 * two converters handle, so they check nothing themselves. The data chunk is merely remembered
 * during the walk, so it may come before the fmt chunk. PCM of up to 16 bits fills samples16,
 * while finer PCM and float fill samples.
 */
#include "engine/audio/wav_decoder.h"

#include <cmath>
#include <cstring>

#include "engine/core/bit_cast.h"

namespace engine {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters.
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
    std::uint16_t code = 0;  // kFormatPcm or kFormatFloat once resolved
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

std::optional<Format> ReadFormat(std::span<const std::uint8_t> body, std::string* error) {
    if (body.size() < 16) {
        *error = "fmt chunk too short";
        return std::nullopt;
    }
    const std::uint8_t* p = body.data();
    Format f{U16(p), U16(p + 2), U32(p + 4), U16(p + 12), U16(p + 14)};
    // The extensible code only says that the real one is in the sub-format, which the 16 basic
    // bytes do not reach.
    if (f.code == kFormatExtensible) {
        if (body.size() < 40) {
            *error = "extensible fmt chunk too short";
            return std::nullopt;
        }
        f.code = U16(p + 24);  // first two bytes of the sub-format GUID
    }
    bool pcm = f.code == kFormatPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    bool flt = f.code == kFormatFloat && f.bits == 32;
    if (!pcm && !flt) {
        *error = "unsupported sample format " + std::to_string(f.code) + " with " +
                 std::to_string(f.bits) + " bits";
    } else if (f.channels != 1 && f.channels != 2) {
        *error = "unsupported channel count " + std::to_string(f.channels);
    } else if (f.rate < kMinAudioRate || f.rate > kMaxAudioRate) {
        *error = "unsupported sample rate " + std::to_string(f.rate);
    } else if (f.blockAlign != f.channels * f.bits / 8) {
        *error = "block size " + std::to_string(f.blockAlign) + " does not match the format";
    } else {
        // Here blockAlign equals the packed frame size, 6 for two 24-bit channels, and cannot be
        // the zero that DecodeWav's division must not meet.
        return f;
    }
    return std::nullopt;
}

// An 8- or 16-bit sample at 16 bits (an 8-bit one exactly: its 256 steps times 256).
std::int16_t Sample16(const std::uint8_t* p, const Format& f) {
    // 8-bit data is unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    return f.bits == 8 ? static_cast<std::int16_t>((static_cast<int>(p[0]) - 128) * 256) : static_cast<std::int16_t>(U16(p));
}

float Sample(const std::uint8_t* p, const Format& f) {
    switch (f.bits) {
    case 24: {
        std::int32_t v = p[0] | p[1] << 8 | p[2] << 16;
        // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, less 16777216 gives -1.
        if (v & 0x800000) v -= 0x1000000;
        return static_cast<float>(v) / 8388608.0f;
    }
    // Only 32-bit samples get here, as DecodeWav sends 8- and 16-bit ones to Sample16.
    default:
        if (f.code == kFormatFloat) {
            float v = BitCast<float>(U32(p));
            // Infinities and NaN become silence, since one of them would spoil any sum it is mixed
            // into.
            return std::isfinite(v) ? v : 0.0f;
        }
        return static_cast<float>(static_cast<std::int32_t>(U32(p))) / 2147483648.0f;
    }
}

}  // namespace

std::optional<DecodedAudio> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
    std::string scratch;
    // From here on error can be written without a null check.
    if (!error) error = &scratch;
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
        *error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint8_t* head = bytes.data() + at;
        std::size_t size = U32(head + 4);
        // The loop condition guarantees at + 8 bytes, so the subtraction cannot wrap, whereas
        // adding a huge size to at could where size_t has 32 bits.
        if (size > bytes.size() - at - 8) {
            *error = "chunk '" + std::string(reinterpret_cast<const char*>(head), 4) +
                     "' runs past the end of the file";
            return std::nullopt;
        }
        std::span<const std::uint8_t> body = bytes.subspan(at + 8, size);
        if (Tag(head, "fmt ")) {
            // A later fmt chunk replaces an earlier one, and a bad one fails the whole decode.
            format = ReadFormat(body, error);
            if (!format) return std::nullopt;
        } else if (Tag(head, "data")) {
            data = body;
            haveData = true;
        }
        // A 5-byte chunk moves at on by 14. If the last chunk lacks its pad byte, at lands one
        // past the end, which just ends the loop.
        at += 8 + size + (size & 1);  // chunks are padded to an even size
    }
    if (!format) {
        *error = "no fmt chunk";
        return std::nullopt;
    }
    if (!haveData) {
        *error = "no data chunk";
        return std::nullopt;
    }
    DecodedAudio out;
    out.channels = format->channels;
    out.sampleRate = static_cast<int>(format->rate);
    const std::size_t bytesPerSample = format->bits / 8;
    // With 10 bytes of 16-bit stereo, 10 / 4 gives 2 whole frames, so count is 4. Dividing first
    // is what drops the partial frame.
    const std::size_t count = data.size() / format->blockAlign * format->channels;  // a partial last frame is dropped
    if (format->code == kFormatPcm && format->bits <= 16) {
        out.samples16.resize(count);
        for (std::size_t i = 0; i < count; ++i) out.samples16[i] = Sample16(data.data() + i * bytesPerSample, *format);
    } else {
        out.samples.resize(count);
        for (std::size_t i = 0; i < count; ++i) out.samples[i] = Sample(data.data() + i * bytesPerSample, *format);
    }
    return out;
}

}  // namespace engine
