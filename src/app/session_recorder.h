#pragma once
// SessionRecorder: records a run while it plays (--record FILE). It sits between the engine and
// the pointer device, so it sees exactly the samples the game sees (a real pointer or the built-in
// player's), and the session tells it each frame's size, keys, focus, time step and real-time
// clock. The file is written whole at the start (so a file that cannot be written stops the run
// before it begins), every few seconds on a thread of its own (so a crash leaves a recording up to
// shortly before it), and when the run ends.
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/recording.h"
#include "engine/input/pointer_device.h"
#include "engine/services/store_writer.h"

namespace engine {
class PointerInput;
}

namespace app {

class SessionRecorder {
public:
    SessionRecorder(std::filesystem::path file, const RecordingHeader& header);
    ~SessionRecorder();
    SessionRecorder(const SessionRecorder&) = delete;
    SessionRecorder& operator=(const SessionRecorder&) = delete;

    // Writes the recording of no frames; false with the reason when the file cannot be written.
    bool Start(std::string& error);
    // Puts the recorder in front of the input's device; call after the last change of device.
    void WatchPointer(engine::PointerInput& input);
    // Before a frame's step: the drawn frame's size and the platform's key and focus changes.
    void BeginFrame(int width, int height, const std::vector<engine::PlatformEvent>& events);
    // After it: its time step and the real-time clock's reading.
    void EndFrame(double step, double realtime);
    // The recording of the frames so far, a whole file.
    std::string Bytes() const { return encoder_.Bytes(); }
    // Writes the whole recording; false with the reason when it cannot.
    bool Finish(std::string& error);
    const std::filesystem::path& file() const { return file_; }
    std::size_t frameCount() const { return encoder_.frameCount(); }

private:
    class Tap;
    void Sampled(const std::vector<engine::PointerSample>& samples);

    std::filesystem::path file_;
    RecordingEncoder encoder_;
    RecordedFrame frame_;
    std::pair<int, int> size_;
    double realtime_ = 0;
    std::map<int, engine::PointerSample> pointers_;  // as last sampled
    std::size_t framesAtCheckpoint_ = 0;
    engine::StoreWriter writer_;  // last: its thread starts after the members above exist
};

}  // namespace app
