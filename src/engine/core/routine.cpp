/*
 * Runs coroutines in numbered slots and resumes them in the phases of a frame. An awaitable calls
 * Suspend, which queues the routine in the list for its kind of wait; the matching pass takes that
 * list and resumes what is due. When a body ends or is stopped, Finish frees the slot, stops the
 * child it awaited and resumes the routines waiting for it. Lists, waiters and handles refer to a
 * routine by slot and generation, so a reference to an ended routine finds nothing in Lookup.
 */
#include "engine/core/routine.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Runs the resumes of one pass to the end whatever some of them throw; the first exception goes
// on to the caller afterwards, later ones are logged.
class PassErrors {
public:
    template <typename F>
    void Run(F&& f) {
        try {
            f();
        } catch (...) {
            if (!first_) {
                first_ = std::current_exception();
                return;
            }
            // Throwing again inside the handler recovers the exception's type, so that its text
            // can be logged.
            try {
                throw;
            } catch (const std::exception& e) {
                Log::Error("A routine threw while another's exception was pending: {}", e.what());
            } catch (...) {
                Log::Error("A routine threw while another's exception was pending");
            }
        }
    }
    // Belongs after the last Run of a pass; it does nothing when no call threw.
    void Rethrow() {
        if (first_) std::rethrow_exception(first_);
    }

private:
    std::exception_ptr first_;
};
}  // namespace

// Slot 0 stays empty, so 0 can mean "no routine" in a default handle and "no child" in childSlot.
RoutineScheduler::RoutineScheduler() : slots_(1) {}

// Destroys the remaining coroutine frames directly instead of through Finish, so no waiting
// routine is resumed during teardown.
RoutineScheduler::~RoutineScheduler() {
    for (std::size_t i = 1; i < slots_.size(); ++i)
        if (slots_[i] && slots_[i]->alive && slots_[i]->handle) slots_[i]->handle.destroy();
}

RoutineScheduler* RoutineScheduler::Current() {
    Engine* engine = Engine::Current();
    return engine ? &engine->routines() : nullptr;
}

// If a routine in slot 3 with generation 1 ends, the slot moves to generation 2. A handle (3, 1)
// then finds nothing, even once slot 3 holds a new routine.
RoutineState* RoutineScheduler::Lookup(std::uint32_t slot, std::uint32_t gen) {
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    RoutineState* s = slots_[slot].get();
    return (s->alive && s->generation == gen) ? s : nullptr;
}

const RoutineState* RoutineScheduler::Lookup(std::uint32_t slot, std::uint32_t gen) const {
    return const_cast<RoutineScheduler*>(this)->Lookup(slot, gen);
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    if (!routine) return {};
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back(std::make_unique<RoutineState>());
    }
    RoutineState* s = slots_[slot].get();
    s->slot = slot;
    // The slot takes over the coroutine frame here; otherwise the Routine parameter would destroy
    // it when Start returns.
    s->handle = routine.Release();
    s->handle.promise().state = s;
    s->alive = true;
    s->running = false;
    s->stopRequested = false;
    s->owner = owner;
    s->wait = WaitKind::None;
    s->childSlot = s->childGen = 0;
    s->waiters.clear();
    // Built before Resume, because a routine that ends before its first wait raises the
    // generation, and the handle would then match the slot's next user.
    RoutineHandle handle(this, slot, s->generation);
    Resume(slot);
    return handle;
}

void RoutineScheduler::Resume(std::uint32_t slot) {
    RoutineState* s = slots_[slot].get();
    s->wait = WaitKind::None;
    s->running = true;
    s->handle.resume();
    s = slots_[slot].get();
    s->running = false;
    // A stop requested while the body was running takes effect here, once it has suspended; a
    // coroutine frame must not be destroyed while it executes.
    if (s->handle.done() || s->stopRequested) {
        // Copied out first, since Finish destroys the promise that holds it. The routine's own
        // exception is recorded ahead of those from its waiters, so it is the one rethrown.
        std::exception_ptr error = s->handle.done() ? s->handle.promise().exception : nullptr;
        PassErrors errors;
        errors.Run([&] { if (error) std::rethrow_exception(error); });
        errors.Run([&] { Finish(slot); });
        errors.Rethrow();
    }
}

void RoutineScheduler::Finish(std::uint32_t slot) {
    RoutineState* s = slots_[slot].get();
    // The state is retired and its contents moved to locals before anything else runs. Destroying
    // the frame or resuming a waiter can start a new routine, which may reuse this very slot.
    s->alive = false;
    ++s->generation;
    Routine::Handle h = s->handle;
    s->handle = {};
    s->predicate = nullptr;
    auto child = std::make_pair(s->childSlot, s->childGen);
    auto waiters = std::move(s->waiters);
    s->waiters.clear();
    free_.push_back(slot);
    if (h) h.destroy();
    PassErrors errors;
    // Does nothing when the child has already ended, because its generation no longer matches.
    if (child.first) errors.Run([&] { Stop(child.first, child.second); });
    for (auto [ws, wg] : waiters) {
        RoutineState* w = Lookup(ws, wg);
        if (w && w->wait == WaitKind::Routine && !w->running) errors.Run([&, waiter = ws] { Resume(waiter); });
    }
    errors.Rethrow();
}

void RoutineScheduler::Stop(std::uint32_t slot, std::uint32_t gen) {
    RoutineState* s = Lookup(slot, gen);
    if (!s) return;
    if (s->running) s->stopRequested = true;  // ends at its next wait
    else Finish(slot);
}

// Turns false as soon as a stop is requested, although the body still runs to its next wait;
// RunningCount includes it until then.
bool RoutineScheduler::IsRunning(std::uint32_t slot, std::uint32_t gen) const {
    const RoutineState* s = Lookup(slot, gen);
    return s && !s->stopRequested;
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t n = 0;
    for (std::size_t i = 1; i < slots_.size(); ++i) n += slots_[i]->alive ? 1 : 0;
    return n;
}

// NextFrame, Seconds and Predicate waits share the default list, so one pass handles them in the
// order they were queued.
std::vector<RoutineScheduler::Entry>& RoutineScheduler::ListFor(WaitKind kind) {
    switch (kind) {
        case WaitKind::EndOfFrame: return endOfFrameList_;
        case WaitKind::FixedStep: return fixedList_;
        case WaitKind::Realtime: return realtimeList_;
        default: return frameList_;
    }
}

void RoutineScheduler::Suspend(Routine::Handle h, WaitKind kind, double until, std::function<bool()> predicate) {
    RoutineState* s = h.promise().state;
    s->wait = kind;
    s->until = until;
    s->frame = frame_;
    s->predicate = std::move(predicate);
    ListFor(kind).emplace_back(s->slot, s->generation);
}

template <typename Ready>
void RoutineScheduler::ResumeList(std::vector<Entry>& list, WaitKind kind, Ready ready) {
    // The pass works on its own copy: a routine that suspends again is appended to the emptied
    // list, so it waits for the next pass and cannot disturb this loop.
    std::vector<Entry> pass;
    pass.swap(list);
    list.reserve(pass.size());
    PassErrors errors;
    for (const Entry& e : pass) {
        RoutineState* s = Lookup(e.first, e.second);
        if (!s || s->running) continue;
        bool matches = kind == WaitKind::NextFrame
                           ? (s->wait == WaitKind::NextFrame || s->wait == WaitKind::Seconds ||
                              s->wait == WaitKind::Predicate)
                           : s->wait == kind;
        if (!matches) continue;
        bool due = false;
        // A predicate that throws ends its routine like a throwing body would.
        errors.Run([&] {
            // Finish also resumes the routines waiting for this one before the predicate's
            // exception is passed on.
            try {
                due = ready(*s);
            } catch (...) {
                Finish(e.first);
                throw;
            }
        });
        // An entry that is not due is queued again only if its routine still exists, as a
        // predicate that threw has just ended it.
        if (due) errors.Run([&] { Resume(e.first); });
        else if (Lookup(e.first, e.second)) list.push_back(e);
    }
    errors.Rethrow();
}

void RoutineScheduler::ResumeFrame(std::uint64_t frame, double time) {
    // The clocks are set before the pass because routines resumed in it read them when they begin
    // their next wait.
    frame_ = frame;
    time_ = time;
    ResumeList(frameList_, WaitKind::NextFrame, [this](RoutineState& s) {
        switch (s.wait) {
            // A wait begun in frame 7 before this pass stores 7 and stays queued (7 < 7 is false);
            // the pass of frame 8 resumes it.
            case WaitKind::NextFrame: return s.frame < frame_;
            // The tolerance absorbs rounding: 0.2 + 0.1 gives slightly more than 0.3, yet a clock
            // at 0.3 counts as due.
            case WaitKind::Seconds: return time_ >= s.until - 1e-9;
            default: return s.predicate();
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeList(endOfFrameList_, WaitKind::EndOfFrame, [](RoutineState&) { return true; });
}

// A routine that awaits NextFixedStep again is resumed once per call, not repeatedly within one.
void RoutineScheduler::ResumeFixedStep() {
    ResumeList(fixedList_, WaitKind::FixedStep, [](RoutineState&) { return true; });
}

void RoutineScheduler::ResumeRealtime(double realtime) {
    realtime_ = realtime;
    ResumeList(realtimeList_, WaitKind::Realtime, [this](RoutineState& s) { return realtime_ >= s.until - 1e-9; });
}

// Runs the child at once up to its first wait, under the parent's owner. If it throws before that,
// the exception leaves await_suspend and so surfaces at the parent's co_await; a later one goes to
// whoever resumed the child.
bool RoutineScheduler::AwaitChild(Routine::Handle parent, Routine child) {
    RoutineState* p = parent.promise().state;
    RoutineHandle c = Start(std::move(child), p->owner);
    RoutineState* cs = Lookup(c.slot_, c.gen_);
    if (!cs) return false;
    p = parent.promise().state;
    // Recorded so that Finish stops the child along with its parent. A routine awaited through a
    // RoutineHandle is not recorded and outlives a stopped waiter.
    p->childSlot = c.slot_;
    p->childGen = c.gen_;
    return AwaitRoutine(parent, c.slot_, c.gen_);
}

bool RoutineScheduler::AwaitRoutine(Routine::Handle parent, std::uint32_t slot, std::uint32_t gen) {
    RoutineState* target = Lookup(slot, gen);
    if (!target) return false;
    RoutineState* p = parent.promise().state;
    // The parent joins no frame list; the Finish of the target is what resumes it.
    p->wait = WaitKind::Routine;
    target->waiters.emplace_back(p->slot, p->generation);
    return true;
}

// ---- handles and awaitables -------------------------------------------------------------------

bool RoutineHandle::IsRunning() const { return scheduler_ && scheduler_->IsRunning(slot_, gen_); }

void RoutineHandle::Stop() {
    if (scheduler_) scheduler_->Stop(slot_, gen_);
}

// scheduler_ is set here, since await_ready lets an empty handle pass without suspending.
bool RoutineHandle::await_suspend(Routine::Handle awaiting) {
    return scheduler_->AwaitRoutine(awaiting, slot_, gen_);
}

bool Routine::await_suspend(Handle awaiting) {
    return RoutineScheduler::Current()->AwaitChild(awaiting, std::move(*this));
}

void NextFrame::await_suspend(Routine::Handle h) { RoutineScheduler::Current()->Suspend(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) { RoutineScheduler::Current()->Suspend(h, WaitKind::EndOfFrame); }
void NextFixedStep::await_suspend(Routine::Handle h) { RoutineScheduler::Current()->Suspend(h, WaitKind::FixedStep); }
void WaitSeconds::await_suspend(Routine::Handle h) {
    auto* s = RoutineScheduler::Current();
    // Counts from the scheduler's clock as last set: at time 2.0 a wait of 0.5 is due at 2.5.
    s->Suspend(h, WaitKind::Seconds, s->time() + seconds);
}
void WaitRealtime::await_suspend(Routine::Handle h) {
    auto* s = RoutineScheduler::Current();
    s->Suspend(h, WaitKind::Realtime, s->realtime() + seconds);
}
void WaitUntil::await_suspend(Routine::Handle h) {
    // await_ready has already tested the predicate once, so this is reached only when it was
    // false.
    RoutineScheduler::Current()->Suspend(h, WaitKind::Predicate, 0, std::move(predicate));
}

RoutineHandle StartContinuation(Routine routine) {
    return RoutineScheduler::Current()->Start(std::move(routine), nullptr);
}

}  // namespace engine
