/*
 * Turns activation and enabled changes into lifecycle hooks, and ties a behaviour's ticking and
 * routines to its active state. Activated runs OnCreate once, then OnActivate, then queues OnStart
 * with the engine, which registers a behaviour for ticking after that hook. Deactivated reverses
 * only what activation did, and a behaviour then also stops its routines and leaves the tick
 * lists.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/transform.h"

namespace engine {

const TypeInfo& Component::StaticType() {
    static const TypeInfo& info = [] () -> const TypeInfo& {
        static TypeInfo t;
        t.name = "Component";
        TypeInfo::Register(&t);
        return t;
    }();
    return info;
}

DENTIST_REGISTER_COMPONENT(Behaviour)

Transform* Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (!owner_->activeInHierarchy()) return;
    if (enabled) Activated();
    else Deactivated();
}

void Component::Activated() {
    // Either hook below may destroy this component, so self is tested before any member is read
    // again.
    Ref<Component> self(this);
    if (!created_) {
        created_ = true;
        OnCreate();
        if (!self || !owner_->activeInHierarchy()) return;
    }
    // OnCreate has run by now even on a disabled component; active_ is already set if that hook
    // led to a nested activation.
    if (!enabled_ || active_) return;
    active_ = true;
    OnActivate();
    if (self && !started_ && !startPending_ && active_) Engine::Current()->QueueStart(this);
}

void Component::Deactivated() {
    if (!active_) return;
    active_ = false;
    OnDeactivate();
}

Behaviour::~Behaviour() {
    StopAllRoutines();
    if (Engine::Current()) Engine::Current()->UnregisterBehaviour(this, true);
}

void Behaviour::Tick() {
    // The flag outlasts deactivation, so RegisterBehaviour does not put this behaviour back in the
    // tick list later.
    skipTick_ = true;
    Engine::Current()->UnregisterBehaviour(this);
}

void Behaviour::LateTick() {
    skipLate_ = true;
    Engine::Current()->UnregisterBehaviour(this);
}

void Behaviour::Activated() {
    bool was = active();
    Component::Activated();
    // Not started yet: the engine registers it for ticking right after OnStart.
    if (!was && active() && started()) Engine::Current()->RegisterBehaviour(this);
}

void Behaviour::Deactivated() {
    bool was = active();
    Component::Deactivated();
    if (was) {
        StopAllRoutines();
        Engine::Current()->UnregisterBehaviour(this, true);
    }
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!isActiveAndEnabled()) return {};
    // Finished handles are dropped here, so repeated starts do not grow the list without end.
    std::erase_if(routines_, [](const RoutineHandle& h) { return !h.IsRunning(); });
    RoutineHandle h = Engine::Current()->routines().Start(std::move(routine), this);
    if (h.IsRunning()) routines_.push_back(h);
    return h;
}

void Behaviour::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Behaviour::StopAllRoutines() {
    // The list is emptied before any Stop, so code reached from a stop never changes the vector
    // being walked.
    auto routines = std::move(routines_);
    routines_.clear();
    for (auto& h : routines) h.Stop();
}

}  // namespace engine
