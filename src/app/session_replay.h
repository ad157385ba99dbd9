#pragma once
// SessionReplay: plays a recording back (--replay FILE). It reads and checks the whole file first,
// puts the recorded store in the save folder (a temporary one unless one is given, which must then
// be empty), takes the run's settings from the header, and feeds each frame its recorded size,
// time step, real-time clock and pointer samples. The run ends on the recorded last frame.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/recording.h"
#include "engine/input/pointer_device.h"

namespace engine {
class PointerInput;
}

namespace app {

struct Options;

class SessionReplay {
public:
    // Nothing, with a one-line reason, when the file cannot be read or is not a whole recording.
    static std::unique_ptr<SessionReplay> Open(const std::filesystem::path& file, std::string& error);
    ~SessionReplay();
    SessionReplay(const SessionReplay&) = delete;
    SessionReplay& operator=(const SessionReplay&) = delete;

    const RecordingHeader& header() const { return recording_.header; }
    // One warning naming what differs when the recording comes from another build or other data.
    void WarnAboutDifferences(const std::string& build, const std::string& dataIdentity) const;
    // The recorded seed, frame size, safe area, language, sound, level and scene go into the
    // options, and the recorded store into the save folder. False with the reason when the folder
    // cannot be used.
    bool Prepare(Options& options, std::string& error);

    // Feeds the input's pointer from the recording from now on.
    void DrivePointer(engine::PointerInput& input);
    bool HasFrame() const { return next_ < recording_.frames.size(); }
    // The next frame; its pointer changes reach the device's next sample.
    const RecordedFrame& NextFrame();

private:
    class Device;
    SessionReplay() = default;

    Recording recording_;
    std::size_t next_ = 0;
    std::shared_ptr<Device> device_;
    std::optional<std::filesystem::path> temporaryFolder_;  // made here, removed at the end
};

}  // namespace app
