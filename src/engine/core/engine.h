#pragma once
// Engine: the frame. One call of Step() runs, in order:
//   1. advance game time and the real-time clock;
//   2. fixed steps due this frame, each followed by routines waiting for a physics step;
//   3. input systems (pointer hooks, UI events);
//   4. OnStart of components that have not started;
//   5. Tick;
//   6. routines waiting for the next frame, seconds of game time or a predicate;
//   7. tween systems (completion callbacks run here);
//   8. delayed continuations whose real-time delay has elapsed;
//   9. LateTick;
//  10. draw systems;
//  11. routines waiting for the end of the frame;
//  12. deferred destruction; queued scene loads and unloads (a scene change asked for during the
//      frame takes effect here, never under the caller); end-of-frame systems (store flush, audio).
// Behaviour lists are walked as snapshots: what is added during a pass starts in the next one.
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/services.h"
#include "engine/core/time.h"

namespace engine {

class Behaviour;
class Component;

enum class EnginePhase { Fixed, Input, Tweens, Draw, EndOfFrame, Count };

class Engine;

// A per-engine subsystem (tweens, input, rendering, audio). Made on first use by Engine::Module<T>(),
// which passes the engine so the module can add its systems; destroyed after the scenes unload.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

class Engine {
public:
    // realtimeIsVirtual: the real-time clock advances with the frame step (headless, tests).
    // seed: of the engine's random source; tests get the same fixed one unless they pick another.
    static constexpr std::uint64_t kDefaultSeed = 1;
    explicit Engine(bool realtimeIsVirtual = true, std::uint64_t seed = kDefaultSeed);
    ~Engine();
    static Engine* Current();

    SceneManager& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }
    const Time& time() const { return time_; }
    // The engine's one random source (GameRandom() is the current engine's).
    Random& random() { return random_; }
    // The run's services (see services.h).
    Services& services() { return services_; }

    void Step(double deltaTime);
    // The real-time clock reads `seconds` at the next Step instead of advancing (a replay gives
    // each frame the reading it had when recorded).
    void SetNextRealtime(double seconds) { nextRealtime_ = seconds; }
    void RunFrames(int frames, double deltaTime = 1.0 / 60.0);
    bool isRunning() const { return running_; }
    void Quit() { running_ = false; }

    using SystemId = std::size_t;
    SystemId AddSystem(EnginePhase phase, std::function<void()> system);
    void RemoveSystem(SystemId id);

    template <typename T>
    T& Module() {
        auto& slot = modules_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_unique<T>(*this);
            moduleOrder_.push_back(slot.get());
        }
        return static_cast<T&>(*slot);
    }
    template <typename T>
    T* FindModule() const {
        auto it = modules_.find(std::type_index(typeid(T)));
        return it == modules_.end() ? nullptr : static_cast<T*>(it->second.get());
    }

    void Destroy(GameObject* object, double delaySeconds = 0);
    void Destroy(Component* component);
    // Runs the deferred destruction now (tests, shutdown).
    void FlushDestroyed();
    // Destroys one object and its subtree now: OnDeactivate and OnDispose run, then it is freed
    // (unloading a scene).
    void DestroyNow(GameObject* object);

    // Engine side of the component lifecycle: the Tick and LateTick lists of started, active
    // behaviours (a behaviour leaves a list it has no override for).
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b, bool always = false);
    void QueueStart(Component* c);

private:
    void RunStarts();
    void RunTick(bool late);
    void RunSystems(EnginePhase phase);
    void CompactBehaviours();
    void AdvanceClocks(double deltaTime);

    Time time_;
    bool realtimeIsVirtual_;
    double realStart_ = 0;
    std::optional<double> nextRealtime_;
    double fixedAccumulator_ = 0;
    bool running_ = true;
    Random random_;
    Services services_;
    RoutineScheduler routines_;
    SceneManager scenes_;
    std::vector<Behaviour*> tickList_, lateList_;
    bool behavioursDirty_ = false;
    std::vector<Ref<Component>> startQueue_;
    struct System {
        SystemId id;
        EnginePhase phase;
        std::function<void()> run;
    };
    std::vector<System> systems_;
    SystemId nextSystem_ = 1;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double time;
    };
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<Ref<Component>> destroyComponents_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineModule>> modules_;
    std::vector<EngineModule*> moduleOrder_;
    Engine* previous_ = nullptr;
};

// The current engine's module T, made on first use when `make` is set; null when there is no
// engine, or no such module and `make` is not set.
template <typename T>
T* CurrentModule(bool make) {
    Engine* e = Engine::Current();
    if (!e) return nullptr;
    return make ? &e->Module<T>() : e->FindModule<T>();
}

// Shorthands for the current engine.
void Destroy(GameObject* object, double delaySeconds = 0);
void Destroy(Component* component);
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
