#pragma once
// LoadWorkers: a few threads that decode what a scene load reads (pictures, sound clips), so that
// the load itself only reads files and its frames go on while the contents come. Where frames
// must repeat exactly (headless runs, tests: the default) whoever asks whether work is still
// coming waits for it instead; a window lets frames go on (SetFramesWait(false)). Without threads
// (a browser build without them) a job runs inside Run.
#include <functional>
#include <future>
#include <memory>

namespace engine {

class LoadWorkers {
public:
    // Runs `job` on the workers (or now, without threads); its result comes through the future.
    template <typename R>
    static std::future<R> Run(std::function<R()> job) {
        auto task = std::make_shared<std::packaged_task<R()>>(std::move(job));
        std::future<R> result = task->get_future();
        Post([task] { (*task)(); });
        return result;
    }
    // A finished future holding what `job` returns now.
    template <typename R>
    static std::future<R> Now(const std::function<R()>& job) {
        std::promise<R> done;
        done.set_value(job());
        return done.get_future();
    }
    // Whether some job is still queued or running (with frames waiting: after waiting, false).
    static bool Busy();
    static void WaitIdle();
    static void SetFramesWait(bool wait);
    static bool framesWait();

private:
    static void Post(std::function<void()> job);
};

}  // namespace engine
