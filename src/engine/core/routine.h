#pragma once
// Timed routines: C++20 coroutines resumed by the engine's frame.
//
//   Routine Blink() {
//       co_await WaitSeconds(0.4f);      // game time
//       co_await NextFrame();
//       const auto opened = [this] { return lid->isOpen; };
//       co_await WaitUntil(opened);      // checked once a frame
//       co_await Other();                // run another routine and wait for it
//   }
//   RoutineHandle h = behaviour->StartRoutine(Blink());
//
// A routine runs at once up to its first wait. It ends when its body returns, when it is stopped,
// or when its owner is deactivated or destroyed; its frame is then destroyed and never resumed,
// and routines waiting for it go on. Exceptions thrown by a routine propagate out of the engine
// call that resumed it, once every other routine due in the same pass has been resumed (the first
// exception is rethrown, later ones of that pass are logged). Delayed continuations are owner-less
// routines that wait on the real-time clock (WaitRealtime) and run whatever objects are doing
// (StartContinuation).
//
// Compiler trap: never write a lambda inside the co_await expression, as in
// `co_await WaitUntil([op] { return op->isDone; })`. GCC 12 destroys such a lambda temporary
// twice, so what it captures by value (a shared_ptr, a string) is freed while the routine still
// waits on it. Name the predicate in a local first, as the example above does.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/coroutine_compat.h"

namespace engine {

class RoutineScheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr exception;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = o.handle_; o.handle_ = {}; }
        return *this;
    }
    ~Routine() { Reset(); }
    Handle Release() { Handle h = handle_; handle_ = {}; return h; }
    explicit operator bool() const { return static_cast<bool>(handle_); }

    // co_await Other(): starts the routine as a child of the awaiting one and waits for it.
    bool await_ready() const noexcept { return !handle_; }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}

private:
    void Reset() { if (handle_) handle_.destroy(); handle_ = {}; }
    Handle handle_;
};

// A weak handle to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool IsRunning() const;
    void Stop();
    explicit operator bool() const { return IsRunning(); }

    // co_await handle: waits until that routine has ended (at once when it already has).
    bool await_ready() const noexcept { return !IsRunning(); }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}

private:
    friend class RoutineScheduler;
    RoutineHandle(RoutineScheduler* s, std::uint32_t slot, std::uint32_t gen) : scheduler_(s), slot_(slot), gen_(gen) {}
    RoutineScheduler* scheduler_ = nullptr;
    std::uint32_t slot_ = 0, gen_ = 0;
};

enum class WaitKind : std::uint8_t { None, NextFrame, Seconds, Predicate, EndOfFrame, FixedStep, Realtime, Routine };

// ---- awaitables ----------------------------------------------------------------------------

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct NextFrame : WaitBase { void await_suspend(Routine::Handle h); };
struct EndOfFrame : WaitBase { void await_suspend(Routine::Handle h); };
struct NextFixedStep : WaitBase { void await_suspend(Routine::Handle h); };
// Game time.
struct WaitSeconds : WaitBase {
    explicit WaitSeconds(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h);
};
// Real-time clock (virtual in headless runs).
struct WaitRealtime : WaitBase {
    explicit WaitRealtime(double s) : seconds(s) {}
    double seconds;
    void await_suspend(Routine::Handle h);
};
// Checked once a frame, after Tick; resumes when the predicate holds.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
inline WaitUntil WaitWhile(std::function<bool()> p) {
    return WaitUntil([p = std::move(p)] { return !p(); });
}

// ---- scheduler ---------------------------------------------------------------------------------

struct RoutineState {
    Routine::Handle handle;
    std::uint32_t slot = 0;
    std::uint32_t generation = 1;
    bool alive = false;
    bool running = false;         // inside resume()
    bool stopRequested = false;
    const void* owner = nullptr;  // the behaviour, or null for a continuation
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::uint64_t frame = 0;
    std::function<bool()> predicate;
    std::uint32_t childSlot = 0, childGen = 0;  // an owned child started by co_await Routine
    std::vector<std::pair<std::uint32_t, std::uint32_t>> waiters;
};

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    // The current engine's scheduler (Engine::routines()); null when there is no engine.
    static RoutineScheduler* Current();

    RoutineHandle Start(Routine routine, const void* owner);
    void Stop(std::uint32_t slot, std::uint32_t gen);
    bool IsRunning(std::uint32_t slot, std::uint32_t gen) const;

    // Resume phases of the frame.
    void ResumeFrame(std::uint64_t frame, double time);  // next frame, seconds, predicates
    void ResumeEndOfFrame();
    void ResumeFixedStep();
    void ResumeRealtime(double realtime);

    // Used by the awaitables.
    void Suspend(Routine::Handle h, WaitKind kind, double until = 0, std::function<bool()> predicate = {});
    // Both return false when the awaited routine has already ended (the parent goes on at once).
    bool AwaitChild(Routine::Handle parent, Routine child);
    bool AwaitRoutine(Routine::Handle parent, std::uint32_t slot, std::uint32_t gen);
    double time() const { return time_; }
    double realtime() const { return realtime_; }
    void SetClocks(std::uint64_t frame, double time, double realtime) { frame_ = frame; time_ = time; realtime_ = realtime; }
    std::size_t RunningCount() const;

private:
    using Entry = std::pair<std::uint32_t, std::uint32_t>;
    RoutineState* Lookup(std::uint32_t slot, std::uint32_t gen);
    const RoutineState* Lookup(std::uint32_t slot, std::uint32_t gen) const;
    void Resume(std::uint32_t slot);
    void Finish(std::uint32_t slot);
    template <typename Ready>
    void ResumeList(std::vector<Entry>& list, WaitKind kind, Ready ready);
    std::vector<Entry>& ListFor(WaitKind kind);

    std::vector<std::unique_ptr<RoutineState>> slots_;
    std::vector<std::uint32_t> free_;
    std::vector<Entry> frameList_, endOfFrameList_, fixedList_, realtimeList_;
    std::vector<Entry> scratch_;
    std::uint64_t frame_ = 0;
    double time_ = 0, realtime_ = 0;
};

// Starts an owner-less routine (a delayed continuation) on the current scheduler.
RoutineHandle StartContinuation(Routine routine);

}  // namespace engine
