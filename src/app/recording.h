#pragma once
// A recording of one run: what the run needs to repeat (the header) and, for every frame, its time
// step and its input. The file's layout is in recording.md beside this file; EncodeRecording and
// ParseRecording are the two directions of it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/display_backend.h"
#include "shell/accessibility.h"

namespace app {

inline constexpr std::uint16_t kRecordingFormatVersion = 1;

struct RecordingHeader {
    std::string build;           // the project's version
    std::string data;            // DataIdentity() of the data folder
    std::uint64_t seed = 0;
    int width = 1280, height = 720;          // the drawn frame at the start, in pixels
    std::optional<engine::Rect> safeArea;    // normalised; none: the whole screen
    std::string language;        // the --lang of the run; empty: none
    std::string systemLanguage;  // the system's language the run saw
    bool mute = false;           // --mute
    std::string level;           // --level
    std::string scene;           // --scene
    shell::AccessOptions access;  // --access
    std::string store;           // the preference store's document when the run started
};

// A change of one pointer since the frame before, as the pointer device reported it.
struct PointerChange {
    enum class Kind : std::uint8_t { Down, Up, Move, Gone };
    Kind kind = Kind::Move;
    int id = 0;
    engine::Vec2 position;  // screen pixels, origin bottom-left (not for Gone)
    bool operator==(const PointerChange& o) const {
        return kind == o.kind && id == o.id && position.x == o.position.x && position.y == o.position.y;
    }
};

struct RecordedFrame {
    double step = 0;                   // seconds of game time
    std::optional<double> realtime;    // the real-time clock's reading; none: it advanced by the step
    std::optional<std::pair<int, int>> size;  // the drawn frame's new size, before this frame
    std::vector<engine::PlatformEvent> events;  // keys and focus
    std::vector<PointerChange> pointers;
    bool operator==(const RecordedFrame&) const = default;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedFrame> frames;
};

// Builds a recording's bytes a frame at a time; Bytes() is a whole file at any moment.
class RecordingEncoder {
public:
    explicit RecordingEncoder(const RecordingHeader& header);
    void Append(const RecordedFrame& frame);
    std::string Bytes() const;
    std::size_t frameCount() const { return frames_; }

private:
    std::string bytes_;
    std::size_t frames_ = 0;
};

std::string EncodeRecording(const Recording& recording);
// Nothing, with a one-line reason, for a file that is not a whole recording this build can read:
// not a recording, another format version, truncated, or damaged.
std::optional<Recording> ParseRecording(std::string_view bytes, std::string& error);

}  // namespace app
