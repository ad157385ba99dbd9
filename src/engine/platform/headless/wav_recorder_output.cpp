/*
 * Records submitted audio as a 16-bit PCM WAV file. The length is unknown at the start, so Open
 * writes a header with a data size of 0, Submit appends samples and counts frames, and Close goes
 * back to write the header again with the real size. The destructor closes a recording that is
 * still open.
 */
#include "engine/platform/headless/wav_recorder_output.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_format.h"
#include "engine/core/log.h"

namespace engine {
namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint32_t kBytesPerFrame = kMixChannels * 2;
// The header holds sizes in 32 bits, so the length is capped to fit: at 4 bytes a frame that is
// 1073741812 frames.
constexpr std::uint64_t kMaxFrames = (0xFFFFFFFFull - kHeaderBytes) / kBytesPerFrame;

// Writes the low byte first, as WAV needs, whatever the machine's byte order, and moves the
// caller's pointer on.
void Put16(std::uint8_t*& p, std::uint16_t v) {
    *p++ = static_cast<std::uint8_t>(v);
    *p++ = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t*& p, std::uint32_t v) {
    Put16(p, static_cast<std::uint16_t>(v));
    Put16(p, static_cast<std::uint16_t>(v >> 16));
}
void PutTag(std::uint8_t*& p, const char* tag) { p = std::copy(tag, tag + 4, p); }

void WriteHeader(std::ofstream& file, std::uint32_t dataBytes) {
    std::uint8_t header[kHeaderBytes];
    std::uint8_t* p = header;
    PutTag(p, "RIFF");
    // Counts all that follows this field: 1000 data bytes give 1036.
    Put32(p, kHeaderBytes - 8 + dataBytes);
    PutTag(p, "WAVE");
    PutTag(p, "fmt ");
    Put32(p, 16);
    Put16(p, 1);  // PCM
    Put16(p, kMixChannels);
    Put32(p, kMixRate);
    Put32(p, kMixRate * kBytesPerFrame);
    Put16(p, kBytesPerFrame);
    Put16(p, 16);
    PutTag(p, "data");
    Put32(p, dataBytes);
    file.write(reinterpret_cast<const char*>(header), kHeaderBytes);
}

}  // namespace

std::unique_ptr<WavRecorderOutput> WavRecorderOutput::Open(const std::filesystem::path& path, std::string* error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file) WriteHeader(file, 0);
    // Checked after the header write, so it catches both a failed open and a failed write.
    if (!file) {
        if (error) *error = "Audio recording " + path.string() + ": cannot write the file";
        return nullptr;
    }
    return std::unique_ptr<WavRecorderOutput>(new WavRecorderOutput(path, std::move(file)));
}

WavRecorderOutput::WavRecorderOutput(std::filesystem::path path, std::ofstream file)
    : path_(std::move(path)), file_(std::move(file)) {}

WavRecorderOutput::~WavRecorderOutput() {
    std::string error;
    if (!Close(&error)) Log::Warning("{}", error);
}

void WavRecorderOutput::Submit(const float* interleavedStereo, std::size_t frames) {
    if (closed_) return;
    // Frames beyond the cap are dropped; frames_ never passes kMaxFrames, so the subtraction
    // cannot wrap.
    std::uint64_t n = std::min<std::uint64_t>(frames, kMaxFrames - frames_);
    buffer_.resize(n * kBytesPerFrame);
    std::uint8_t* p = buffer_.data();
    for (std::uint64_t i = 0; i < n * kMixChannels; ++i) {
        float s = std::clamp(interleavedStereo[i], -1.0f, 1.0f);
        // Maps 1.0 to 32767 and -1.0 to -32767; the clamp keeps louder samples from overflowing 16
        // bits.
        Put16(p, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lrint(s * 32767.0f))));
    }
    file_.write(reinterpret_cast<const char*>(buffer_.data()), static_cast<std::streamsize>(buffer_.size()));
    frames_ += n;
}

bool WavRecorderOutput::Close(std::string* error) {
    if (closed_) return true;
    // Set before the writing, so a failed close is reported once and not tried again by the
    // destructor.
    closed_ = true;
    file_.seekp(0);
    WriteHeader(file_, static_cast<std::uint32_t>(frames_ * kBytesPerFrame));
    file_.close();
    // The stream's failure state persists, so this also reports a write that failed earlier in
    // Submit.
    if (file_.fail()) {
        if (error) *error = "Audio recording " + path_.string() + ": writing the file failed";
        return false;
    }
    return true;
}

}  // namespace engine
