#pragma once
// StoreWriter: runs the preference store's file writes on a thread of its own, so that a durable
// save (write, fsync, rename, directory fsync) never stalls a frame. Writes run one at a time in
// the order submitted; a write submitted while another waits replaces it (the latest state wins).
// Without threads (a browser build without them) a write runs inside Submit. Either way a write
// that succeeded tells the platform (SaveFolderWritten: the browser copies the folder to its
// persistent storage).
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class StoreWriter {
public:
    // The write itself: false with the reason in *error.
    using Job = std::function<bool(std::string* error)>;
    struct Outcome {
        bool ok = true;
        std::string error;
    };

    StoreWriter();
    // Finishes the write that waits, then stops the thread.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void Submit(Job job);
    // Blocks until no write waits or runs.
    void Wait();
    // The outcome of the latest write that finished since the last call, if any.
    std::optional<Outcome> TakeOutcome();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Job> waiting_;
#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
    bool running_ = false;  // a job is being written
    bool stopping_ = false;
#endif
    std::optional<Outcome> outcome_;
    std::thread thread_;  // last: starts after the members above exist
};

}  // namespace engine
