#pragma once
// An audio output that records the mix to a WAV file: 16-bit PCM, stereo, at kMixRate.
// The header's sizes are written on Close (or destruction), so the file is valid once closed.
// A RIFF file holds at most 4 GiB: anything beyond that is not recorded.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_output.h"

namespace engine {

class WavRecorderOutput final : public AudioOutput {
public:
    // Creates (or truncates) the file; null with an error text naming it when that fails.
    static std::unique_ptr<WavRecorderOutput> Open(const std::filesystem::path& path, std::string* error);
    ~WavRecorderOutput() override;
    WavRecorderOutput(const WavRecorderOutput&) = delete;
    WavRecorderOutput& operator=(const WavRecorderOutput&) = delete;

    void Submit(const float* interleavedStereo, std::size_t frames) override;
    // Fixes the header up and closes the file; false with an error text if anything failed to be
    // written. Further calls (and Submit) do nothing.
    bool Close(std::string* error = nullptr);
    std::uint64_t FramesWritten() const { return frames_; }

private:
    WavRecorderOutput(std::filesystem::path path, std::ofstream file);

    std::filesystem::path path_;
    std::ofstream file_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t frames_ = 0;
    bool closed_ = false;
};

}  // namespace engine
