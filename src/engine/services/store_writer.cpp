/*
 * Runs the latest submitted write on a worker thread and keeps its outcome until it is taken. The
 * mutex guards the waiting job, the flags and the outcome; `wake_` rouses the worker and `idle_`
 * those blocked in Wait. Where threads are absent, Submit does everything before it returns.
 */
#include "engine/services/store_writer.h"

#include "engine/services/save_path.h"

namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

StoreWriter::StoreWriter() = default;
StoreWriter::~StoreWriter() = default;

void StoreWriter::Submit(Job job) {
    Outcome outcome;
    outcome.ok = job(&outcome.error);
    if (outcome.ok) SaveFolderWritten();
    outcome_ = std::move(outcome);
}

void StoreWriter::Wait() {}
void StoreWriter::Run() {}

#else

StoreWriter::StoreWriter() : thread_([this] { Run(); }) {}

StoreWriter::~StoreWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void StoreWriter::Submit(Job job) {
    {
        std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
    }
    wake_.notify_one();
}

void StoreWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !waiting_ && !running_; });
}

void StoreWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping with nothing left to write
        Job job = std::move(*waiting_);
        waiting_.reset();
        running_ = true;
        // The lock is dropped for the slow write, so Submit can still queue a newer job;
        // `running_` keeps Wait blocked meanwhile.
        lock.unlock();
        Outcome outcome;
        outcome.ok = job(&outcome.error);
        if (outcome.ok) SaveFolderWritten();
        lock.lock();
        running_ = false;
        outcome_ = std::move(outcome);
        if (!waiting_) idle_.notify_all();
    }
}

#endif

std::optional<StoreWriter::Outcome> StoreWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    std::optional<Outcome> outcome = std::move(outcome_);
    // A moved-from optional still holds a value, so without this the next call would return an
    // outcome again.
    outcome_.reset();
    return outcome;
}

}  // namespace engine
