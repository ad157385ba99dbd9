/*
 * Starts posted jobs in order of arrival on one to four threads, or runs them at once on the
 * caller's thread in builds without threads. A job enters the queue under the mutex, a worker
 * takes it out and runs it unlocked, and a shared count covers it until it has finished. Busy and
 * WaitIdle go by that count and not by the queue, so a job that is still running is seen.
 */
#include "engine/core/load_workers.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define LOAD_WORKERS_THREADS 1
#endif

namespace engine {
namespace {

std::atomic<bool> g_framesWait{true};

#ifdef LOAD_WORKERS_THREADS
// The workers, started on first use; at exit they finish what is queued, then stop.
class Workers {
public:
    Workers() {
        // hardware_concurrency may return 0; the floor of 2 keeps cores - 1 at 1 or more, so there
        // is a worker in any case: 0 gives 1, 3 gives 2, 8 gives 4.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < std::min(4u, cores - 1); ++i) threads_.emplace_back([this] { Work(); });
    }
    ~Workers() {
        {
            std::lock_guard lock(mutex_);
            // Set under the lock: otherwise a worker between its check and its sleep could miss
            // the wake, and join would hang.
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    void Add(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(job));
            ++unfinished_;
        }
        wake_.notify_one();
    }
    bool Busy() {
        std::lock_guard lock(mutex_);
        return unfinished_ > 0;
    }
    // A job must not call this, as its own count keeps unfinished_ above zero until it returns.
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job();
            job = nullptr;  // what the job held goes before it counts as done
            lock.lock();
            if (--unfinished_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::function<void()>> queue_;
    std::size_t unfinished_ = 0;  // queued or running
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: start after the members above exist
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}
#endif

}  // namespace

void LoadWorkers::Post(std::function<void()> job) {
#ifdef LOAD_WORKERS_THREADS
    TheWorkers().Add(std::move(job));
#else
    job();
#endif
}

bool LoadWorkers::Busy() {
#ifdef LOAD_WORKERS_THREADS
    if (g_framesWait) WaitIdle();
    return TheWorkers().Busy();
#else
    return false;
#endif
}

void LoadWorkers::WaitIdle() {
#ifdef LOAD_WORKERS_THREADS
    TheWorkers().WaitIdle();
#endif
}

void LoadWorkers::SetFramesWait(bool wait) { g_framesWait = wait; }
bool LoadWorkers::framesWait() { return g_framesWait; }

}  // namespace engine
