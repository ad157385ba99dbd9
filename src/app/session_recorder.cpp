/*
 * Turns a running game into a recording by noting only what changed since the frame before.
 * Pointer changes gather in a pending frame as the engine samples its device, joined by size, keys
 * and focus from BeginFrame; EndFrame adds the times, encodes the frame and starts an empty one.
 * Start comes before the first frame and Finish after the last, and checkpoints in between go to
 * the writer's thread.
 */
#include "app/session_recorder.h"

#include "engine/input/pointer_input.h"
#include "engine/services/atomic_file.h"

namespace app {

// The device the engine samples: the one it replaced, watched.
class SessionRecorder::Tap final : public engine::PointerDevice {
public:
    // The tap keeps a reference to the recorder, which must live as long as the device is sampled.
    Tap(SessionRecorder& recorder, std::shared_ptr<engine::PointerDevice> inner)
        : recorder_(recorder), inner_(std::move(inner)) {}
    void Sample(std::vector<engine::PointerSample>& out) override {
        // The inner device fills the list first, so the recorder sees the same samples the caller
        // gets.
        inner_->Sample(out);
        recorder_.Sampled(out);
    }

private:
    SessionRecorder& recorder_;
    std::shared_ptr<engine::PointerDevice> inner_;
};

SessionRecorder::SessionRecorder(std::filesystem::path file, const RecordingHeader& header)
    : file_(std::move(file)), encoder_(header), size_(header.width, header.height) {}

namespace {
// Frames between the writes while the run goes on: five seconds at 60 frames a second.
constexpr std::size_t kCheckpointFrames = 300;
}  // namespace

SessionRecorder::~SessionRecorder() = default;

bool SessionRecorder::Start(std::string& error) {
    std::string why;
    if (engine::WriteFileAtomically(file_, encoder_.Bytes(), &why)) return true;
    error = "--record: cannot write " + file_.string() + ": " + why;
    return false;
}

void SessionRecorder::WatchPointer(engine::PointerInput& input) {
    input.SetDevice(std::make_shared<Tap>(*this, input.sharedDevice()));
}

void SessionRecorder::Sampled(const std::vector<engine::PointerSample>& samples) {
    using K = PointerChange::Kind;
    std::map<int, engine::PointerSample> now;
    for (const engine::PointerSample& s : samples) now[s.id] = s;
    // Pointers that were there last time and are missing now are noted as gone, before the changes
    // of those present.
    for (const auto& [id, before] : pointers_)
        if (!now.count(id)) frame_.pointers.push_back({K::Gone, id, {}});
    for (const auto& [id, s] : now) {
        auto before = pointers_.find(id);
        const bool wasThere = before != pointers_.end();
        // A new pointer or a changed press gives one Down or Up that carries the position, so a
        // press that also moved needs no Move beside it. A pointer that did not change adds
        // nothing.
        if (!wasThere || before->second.pressed != s.pressed)
            frame_.pointers.push_back({s.pressed ? K::Down : K::Up, id, s.position});
        else if (before->second.position.x != s.position.x || before->second.position.y != s.position.y)
            frame_.pointers.push_back({K::Move, id, s.position});
    }
    pointers_ = std::move(now);
}

void SessionRecorder::BeginFrame(int width, int height, const std::vector<engine::PlatformEvent>& events) {
    // The size starts as the header's, so a run that is never resized records none.
    if (std::pair(width, height) != size_) frame_.size = size_ = {width, height};
    frame_.events.insert(frame_.events.end(), events.begin(), events.end());
}

// The comparison is exact: with the last reading at 2.0 and a step of 0.5, a reading of 2.5 is
// left out and 2.75 is written.
void SessionRecorder::EndFrame(double step, double realtime) {
    frame_.step = step;
    // Exactly what a replay's clock would read without being told: then it is not written.
    if (realtime != realtime_ + step) frame_.realtime = realtime;
    realtime_ = realtime;
    encoder_.Append(frame_);
    frame_ = RecordedFrame();
    // The first checkpoint falls at frame 300, the next at 600.
    if (encoder_.frameCount() - framesAtCheckpoint_ < kCheckpointFrames) return;
    framesAtCheckpoint_ = encoder_.frameCount();
    // The path and the bytes are copied into the job, so the writer's thread does not touch the
    // encoder while frames are still being added.
    writer_.Submit([file = file_, bytes = encoder_.Bytes()](std::string* why) {
        return engine::WriteFileAtomically(file, bytes, why);
    });
}

bool SessionRecorder::Finish(std::string& error) {
    writer_.Wait();  // the last checkpoint must not land after the whole recording
    std::string why;
    if (engine::WriteFileAtomically(file_, encoder_.Bytes(), &why)) return true;
    error = "cannot write the recording " + file_.string() + ": " + why;
    return false;
}

}  // namespace app
