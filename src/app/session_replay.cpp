/*
 * Plays a recording back by setting up the run as it was and handing out its frames in order. Open
 * yields a replay only from a file that parsed whole; Prepare then fills the options and the save
 * folder, which has to happen before the game reads either. Once DrivePointer has put the replay's
 * device in the input, each NextFrame moves that device's pointers on, and later samples show the
 * new state. A temporary save folder lives as long as the replay.
 */
#include "app/session_replay.h"

#include <cstdlib>
#include <system_error>

#include "app/command_line.h"
#include "engine/core/log.h"
#include "engine/input/pointer_input.h"
#include "engine/services/atomic_file.h"
#include "engine/services/preference_store.h"
#include "engine/services/save_path.h"

namespace app {

// The pointers as the recording has them, changed a frame at a time.
class SessionReplay::Device final : public engine::PointerDevice {
public:
    // Changes build on the state left by the frames before, so each frame must be applied once and
    // in order.
    void Apply(const std::vector<PointerChange>& changes) {
        for (const PointerChange& c : changes) {
            if (c.kind == PointerChange::Kind::Gone) {
                pointers_.erase(c.id);
                continue;
            }
            engine::PointerSample& s = pointers_[c.id];
            s.id = c.id;
            s.position = c.position;
            // A Move keeps the press as it was: Down, Move, Up gives pressed, pressed, not
            // pressed.
            if (c.kind != PointerChange::Kind::Move) s.pressed = c.kind == PointerChange::Kind::Down;
        }
    }
    // Sampling changes nothing, so sampling twice between frames gives the same pointers, in order
    // of id.
    void Sample(std::vector<engine::PointerSample>& out) override {
        out.clear();
        for (const auto& [id, s] : pointers_) out.push_back(s);
    }

private:
    std::map<int, engine::PointerSample> pointers_;
};

std::unique_ptr<SessionReplay> SessionReplay::Open(const std::filesystem::path& file, std::string& error) {
    std::string why;
    auto bytes = engine::ReadWholeFile(file, &why);
    if (!bytes) {
        error = "--replay " + file.string() + ": " + why;
        return nullptr;
    }
    auto recording = ParseRecording(*bytes, why);
    if (!recording) {
        error = "--replay " + file.string() + ": " + why;
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<SessionReplay> replay(new SessionReplay());
    replay->recording_ = std::move(*recording);
    return replay;
}

SessionReplay::~SessionReplay() {
    if (!temporaryFolder_) return;
    std::error_code ec;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(*temporaryFolder_, ec);
}

// Both differences go into one line, joined by "; ". Differing builds or data do not stop the
// replay.
void SessionReplay::WarnAboutDifferences(const std::string& build, const std::string& dataIdentity) const {
    std::string differences;
    if (header().build != build) differences = "made by build " + header().build + ", this is " + build;
    if (header().data != dataIdentity)
        differences += (differences.empty() ? "" : "; ") + std::string("made with other data (") + header().data +
                       ", these are " + dataIdentity + ")";
    if (!differences.empty()) engine::Log::Warning("Replay: the recording was {}; it may play out differently", differences);
}

// The settings are overwritten even when the folder then fails, so after false the options are no
// longer those of the command line. Only saveDir is taken from the caller, and it is filled in
// when empty.
bool SessionReplay::Prepare(Options& options, std::string& error) {
    const RecordingHeader& h = header();
    options.seed = h.seed;
    options.presentation.width = h.width;
    options.presentation.height = h.height;
    options.presentation.safeArea = h.safeArea;
    options.services.language = h.language;
    options.services.systemLanguage = h.systemLanguage;
    options.services.mute = h.mute;
    options.level = h.level;
    options.scene = h.scene;
    options.access = h.access;

    std::error_code ec;
    std::filesystem::path folder = options.saveDir;
    if (folder.empty()) {
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "dentist-replay-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so afterwards the pattern holds the real
        // folder's name.
        if (ec || !::mkdtemp(pattern.data())) {
            error = "--replay: cannot make a temporary save folder";
            return false;
        }
        folder = pattern;
        // Noted before the store is written, so the destructor removes the folder even if that
        // write fails.
        temporaryFolder_ = folder;
        options.saveDir = folder.string();
    } else if (std::filesystem::exists(folder, ec) && !std::filesystem::is_empty(folder, ec)) {
        // The replay's progress must not mix with, or write over, progress kept there.
        error = "--replay: the save folder " + folder.string() + " is not empty; give an empty or new one";
        return false;
    } else if (!engine::CreatePrivateDirectories(folder, ec)) {
        error = "--replay: cannot make the save folder " + folder.string() + ": " + ec.message();
        return false;
    }
    std::string why;
    // The store goes in under the name the preference store uses, so the replayed run starts from
    // the recorded progress.
    if (!engine::WriteFileAtomically(folder / engine::PreferenceStore::kFileName, h.store, &why)) {
        error = "--replay: cannot put the recorded store in " + folder.string() + ": " + why;
        return false;
    }
    return true;
}

void SessionReplay::DrivePointer(engine::PointerInput& input) {
    device_ = std::make_shared<Device>();
    input.SetDevice(device_);
}

// Call only while HasFrame() is true, since the index is not checked here. The reference points
// into the recording and stays good as long as the replay does.
const RecordedFrame& SessionReplay::NextFrame() {
    const RecordedFrame& frame = recording_.frames[next_++];
    if (device_) device_->Apply(frame.pointers);
    return frame;
}

}  // namespace app
