/*
 * Decodes pictures on a small pool of threads and hands each result back through a future; builds
 * without threads decode in the call itself. A decode failure travels inside the result as an
 * error text. One mutex guards the queue, the unfinished count and the stop flag, while decoding
 * runs outside it.
 */
#include "engine/services/picture_decoder.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
#define PICTURE_DECODER_THREADS 1
#endif

namespace engine {
namespace {

// While true, Busy blocks until the queue is drained instead of just reporting.
std::atomic<bool> g_framesWait{true};

DecodedPicture DecodeBytes(const std::filesystem::path& file, const std::string& bytes) {
    DecodedPicture out;
    if (!DecodeImage(file, bytes, out.pixels, out.error) && out.error.empty())
        out.error = "cannot decode " + file.string();
    return out;
}

#ifdef PICTURE_DECODER_THREADS
// The workers, started on first use; at exit they finish what is queued, then stop.
class Workers {
public:
    Workers() {
        // hardware_concurrency may return 0 when unknown, which the max turns into 2 and so one
        // worker. Eight cores give min(4, 7) = 4 workers.
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < std::min(4u, cores - 1); ++i) threads_.emplace_back([this] { Run(); });
    }
    ~Workers() {
        {
            // Setting the flag under the lock keeps a worker from missing the wake-up between
            // testing its condition and going to sleep.
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    std::future<DecodedPicture> Add(std::filesystem::path file, std::string bytes) {
        std::packaged_task<DecodedPicture()> task(
            [file = std::move(file), bytes = std::move(bytes)] { return DecodeBytes(file, bytes); });
        // The future must be taken before the task is moved into the queue.
        std::future<DecodedPicture> result = task.get_future();
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
            ++unfinished_;
        }
        wake_.notify_one();
        return result;
    }
    bool Busy() {
        std::lock_guard lock(mutex_);
        return unfinished_ > 0;
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Waking with an empty queue means stopping; while tasks remain they are still run,
            // even after `stopping_` is set.
            if (queue_.empty()) return;
            std::packaged_task<DecodedPicture()> task = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            // The packaged_task stores an exception in its future, so it does not escape the
            // thread.
            task();
            lock.lock();
            // Counted down only after the task ran, so the futures of finished work are ready once
            // the pool is idle.
            if (--unfinished_ == 0) idle_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::packaged_task<DecodedPicture()>> queue_;
    std::size_t unfinished_ = 0;  // queued or being decoded
    bool stopping_ = false;
    std::vector<std::thread> threads_;  // last: start after the members above exist
};

Workers& TheWorkers() {
    static Workers workers;
    return workers;
}
#endif

}  // namespace

std::future<DecodedPicture> PictureDecoder::Decode(std::filesystem::path file, std::string bytes) {
#ifdef PICTURE_DECODER_THREADS
    return TheWorkers().Add(std::move(file), std::move(bytes));
#else
    return DecodeNow(file, bytes);
#endif
}

std::future<DecodedPicture> PictureDecoder::DecodeNow(const std::filesystem::path& file, const std::string& bytes) {
    std::promise<DecodedPicture> done;
    // The decode runs on the calling thread, so the returned future is ready at once.
    done.set_value(DecodeBytes(file, bytes));
    return done.get_future();
}

bool PictureDecoder::Busy() {
#ifdef PICTURE_DECODER_THREADS
    if (g_framesWait) WaitIdle();
    return TheWorkers().Busy();
#else
    return false;
#endif
}

void PictureDecoder::WaitIdle() {
#ifdef PICTURE_DECODER_THREADS
    TheWorkers().WaitIdle();
#endif
}

void PictureDecoder::SetFramesWait(bool wait) { g_framesWait = wait; }
bool PictureDecoder::framesWait() { return g_framesWait; }

}  // namespace engine
