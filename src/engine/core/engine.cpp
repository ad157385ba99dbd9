/*
 * Drives an engine through its frames and its teardown. Step advances the clocks, then hands
 * control in a fixed order to systems, queued starts, the two tick lists and the routines, and
 * frees destroyed objects near the end. Components come in through QueueStart and are listed for
 * ticking after OnStart; each behaviour stores its index in a list, which must keep matching its
 * slot. A file-level pointer to the current engine ties the free functions to an instance.
 */
#include "engine/core/engine.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

const Time& Time::Get() {
    static const Time none;
    return g_engine ? g_engine->time() : none;
}

Engine::Engine(bool realtimeIsVirtual, std::uint64_t seed)
    : realtimeIsVirtual_(realtimeIsVirtual), random_(seed), previous_(g_engine) {
    g_engine = this;
    realStart_ = SteadySeconds();
    scenes_.SetBuildList({});
}

// Makes this engine current during teardown, so that hooks and modules looking up the current
// engine find this one. Scenes go before modules because a dying component may still need a module
// to leave its list. If this engine was current, the one before it takes over; otherwise the
// current one stays.
Engine::~Engine() {
    Engine* saved = g_engine;
    g_engine = this;
    scenes_.UnloadAll();
    // Modules go last-made first, while the engine is still current.
    for (auto it = moduleOrder_.rbegin(); it != moduleOrder_.rend(); ++it)
        for (auto& [type, module] : modules_)
            if (module.get() == *it) module.reset();
    modules_.clear();
    g_engine = saved == this ? previous_ : saved;
}

Engine* Engine::Current() { return g_engine; }

Services* CurrentServices() { return g_engine ? &g_engine->services() : nullptr; }

void Engine::AdvanceClocks(double dt) {
    time_.deltaTime = dt;
    time_.time += dt;
    ++time_.frameCount;
    // A reading set for this frame is used once and cleared. With the virtual clock, later frames
    // count on from it: a reading of 10 followed by a step of 0.5 gives 10.5.
    if (nextRealtime_) time_.realtimeSinceStartup = *std::exchange(nextRealtime_, std::nullopt);
    else time_.realtimeSinceStartup = realtimeIsVirtual_ ? time_.realtimeSinceStartup + dt : SteadySeconds() - realStart_;
    routines_.SetClocks(time_.frameCount, time_.time, time_.realtimeSinceStartup);
}

void Engine::Step(double dt) {
    // Also when an exception leaves the frame: later calls between frames load at once again.
    struct InFrame {
        SceneManager& scenes;
        explicit InFrame(SceneManager& s) : scenes(s) { scenes.SetInFrame(true); }
        ~InFrame() { scenes.SetInFrame(false); }
    } inFrame(scenes_);
    AdvanceClocks(dt);

    fixedAccumulator_ += dt;
    // Time left over carries to later frames: with a fixed step of 0.02, a frame of 0.05 runs two
    // steps and keeps 0.01. The small tolerance still counts a step when rounding leaves the sum
    // just short of it.
    while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
        fixedAccumulator_ -= time_.fixedDeltaTime;
        RunSystems(EnginePhase::Fixed);
        routines_.ResumeFixedStep();
    }

    RunSystems(EnginePhase::Input);
    RunStarts();
    RunTick(false);
    routines_.ResumeFrame(time_.frameCount, time_.time);
    RunSystems(EnginePhase::Tweens);
    routines_.ResumeRealtime(time_.realtimeSinceStartup);
    RunTick(true);
    RunSystems(EnginePhase::Draw);
    routines_.ResumeEndOfFrame();
    FlushDestroyed();
    scenes_.ProcessPending();
    RunSystems(EnginePhase::EndOfFrame);
}

void Engine::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames && running_; ++i) Step(dt);
}

Engine::SystemId Engine::AddSystem(EnginePhase phase, std::function<void()> system) {
    systems_.push_back({nextSystem_, phase, std::move(system)});
    return nextSystem_++;
}

void Engine::RemoveSystem(SystemId id) {
    std::erase_if(systems_, [id](const System& s) { return s.id == id; });
}

void Engine::RunSystems(EnginePhase phase) {
    for (std::size_t i = 0, n = systems_.size(); i < n && i < systems_.size(); ++i)
        if (systems_[i].phase == phase) {
            auto run = systems_[i].run;  // a system may remove itself
            run();
        }
}

void Engine::RegisterBehaviour(Behaviour* b) {
    if (!b->skipTick_ && b->tickIndex_ < 0) {
        b->tickIndex_ = static_cast<int>(tickList_.size());
        tickList_.push_back(b);
    }
    if (!b->skipLate_ && b->lateIndex_ < 0) {
        b->lateIndex_ = static_cast<int>(lateList_.size());
        lateList_.push_back(b);
    }
}

// Without `always`, a behaviour leaves a list only if it is inactive or flagged to skip that list.
// The slot is nulled, not erased, because RunTick may be walking the list by index and erasing
// would shift the others away from their stored indices.
void Engine::UnregisterBehaviour(Behaviour* b, bool always) {
    bool dropTick = b->tickIndex_ >= 0 && (always || b->skipTick_ || !b->active());
    bool dropLate = b->lateIndex_ >= 0 && (always || b->skipLate_ || !b->active());
    if (dropTick) {
        tickList_[b->tickIndex_] = nullptr;
        b->tickIndex_ = -1;
        behavioursDirty_ = true;
    }
    if (dropLate) {
        lateList_[b->lateIndex_] = nullptr;
        b->lateIndex_ = -1;
        behavioursDirty_ = true;
    }
}

void Engine::CompactBehaviours() {
    if (!behavioursDirty_) return;
    std::erase(tickList_, nullptr);
    std::erase(lateList_, nullptr);
    for (std::size_t i = 0; i < tickList_.size(); ++i) tickList_[i]->tickIndex_ = static_cast<int>(i);
    for (std::size_t i = 0; i < lateList_.size(); ++i) lateList_[i]->lateIndex_ = static_cast<int>(i);
    behavioursDirty_ = false;
}

void Engine::QueueStart(Component* c) {
    c->startPending_ = true;
    startQueue_.emplace_back(c);
}

void Engine::RunStarts() {
    if (startQueue_.empty()) return;
    // Taking the whole queue first makes a component queued by an OnStart wait for the next call,
    // and keeps the loop off a vector that may grow.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.Get();
        if (!c) continue;
        c->startPending_ = false;
        if (c->started_ || !c->active_) continue;  // queued again at its next activation
        c->started_ = true;
        c->OnStart();
        // OnStart may have destroyed or deactivated the component, so both are checked again
        // before it is listed.
        if (ref && c->active_ && c->GetType().IsA(Behaviour::StaticType()))
            RegisterBehaviour(static_cast<Behaviour*>(c));
    }
}

void Engine::RunTick(bool late) {
    CompactBehaviours();
    std::vector<Behaviour*>& list = late ? lateList_ : tickList_;
    // The length is fixed up front, and entries are read by index because a Tick may register
    // behaviours and reallocate the vector. A slot nulled during the pass is skipped.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (Behaviour* b = list[i]) {
            if (late) b->LateTick();
            else b->Tick();
        }
    }
}

void Engine::Destroy(GameObject* object, double delaySeconds) {
    if (!object || object->destroyPending_) return;
    if (delaySeconds > 0) {
        // Due by game time: a delay of 0.5 asked for at time 2 is met by the first flush at 2.5 or
        // later.
        delayedDestroy_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
        return;
    }
    destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component) destroyComponents_.emplace_back(component);
}

namespace {
void DisposeTree(GameObject* o) {
    for (auto& c : o->components())
        if (c->created()) c->OnDispose();
    for (auto& k : o->children()) DisposeTree(k.get());
}
}  // namespace

void Engine::FlushDestroyed() {
    for (auto it = delayedDestroy_.begin(); it != delayedDestroy_.end();) {
        if (!it->object) {
            it = delayedDestroy_.erase(it);
        } else if (time_.time + 1e-9 >= it->time) {
            destroyObjects_.push_back(it->object);
            it = delayedDestroy_.erase(it);
        } else {
            ++it;
        }
    }
    // Hooks run below may ask for more destruction, so each batch is moved out and the loop
    // repeats until both queues are empty.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : comps) {
            Component* c = ref.Get();
            if (!c || c == c->gameObject()->transform()) continue;  // a transform goes with its object
            GameObject* o = c->gameObject();
            if (o->activeInHierarchy()) c->Deactivated();
            if (c->created()) c->OnDispose();
            auto& list = o->components_;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) DestroyNow(ref.Get());
    }
    CompactBehaviours();
}

// Marking comes first so that a nested call for the same object returns at the guard. The hooks
// then run while the subtree is still whole; Detach hands over ownership, and the object is freed
// when `owned` goes out of scope.
void Engine::DestroyNow(GameObject* o) {
    if (!o || o->destroyPending_) return;
    o->MarkDestroyed();
    if (o->activeInHierarchy_) o->PropagateActive(false);
    DisposeTree(o);
    std::unique_ptr<GameObject> owned = o->Detach();
}

void Destroy(GameObject* object, double delaySeconds) { Engine::Current()->Destroy(object, delaySeconds); }
void Destroy(Component* component) { Engine::Current()->Destroy(component); }
void DontDestroyOnLoad(GameObject* object) { Engine::Current()->scenes().DontDestroyOnLoad(object); }

}  // namespace engine
