#pragma once
// Component: belongs to one game object; has an enabled flag and the lifecycle hooks.
// Behaviour: a component that also ticks every frame, receives pointer hooks and owns timed
// routines (stopped when it is deactivated or destroyed).
#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/slab_allocator.h"
#include "engine/core/type_macros.h"

namespace engine {

class Transform;

struct PointerEvent {
    int pointerId = 0;
    Vec2 screenPosition;   // pixels, origin bottom-left
    Vec3 worldPosition;    // on the plane of the object hit, through the main camera
    Vec2 delta;            // screen movement since the previous frame
};

class Component : public Object {
public:
    static const TypeInfo& StaticType();
    const TypeInfo& GetType() const override { return StaticType(); }
    static void Reflect(TypeBuilder<Component>&) {}

    // Components of one size are kept together in memory (see slab_allocator.h).
    static void* operator new(std::size_t size) { return slab::Allocate(size); }
    static void operator delete(void* p, std::size_t size) { slab::Free(p, size); }

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const { return owner_->name(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

    template <typename T> T* GetComponent() const { return owner_->GetComponent<T>(); }
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <typename T> T* GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

    // Lifecycle hooks (see GameObject for when they run).
    virtual void OnCreate() {}
    virtual void OnStart() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnDispose() {}

    bool created() const { return created_; }
    bool active() const { return active_; }  // OnActivate ran and OnDeactivate has not
    bool started() const { return started_; }

protected:
    friend class GameObject;
    friend class Engine;
    friend class SceneLoader;
    virtual void Activated();    // engine side of activation (after the hooks' bookkeeping)
    virtual void Deactivated();

private:
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;  // OnActivate ran and OnDeactivate has not
    bool started_ = false;
    bool startPending_ = false;
};

class Behaviour : public Component {
    DENTIST_COMPONENT(Behaviour, Component)
public:
    static void Reflect(TypeBuilder<Behaviour>&) {}
    ~Behaviour() override;

    // A behaviour that does not override Tick or LateTick leaves that list after its first call.
    virtual void Tick();
    virtual void LateTick();
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    virtual void OnClick(const PointerEvent&) {}

    // Runs the routine at once up to its first wait; it ends with this behaviour's activity.
    // Starting a routine on an inactive behaviour is refused (returns an empty handle).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    void Activated() override;
    void Deactivated() override;

private:
    friend class Engine;
    int tickIndex_ = -1;
    int lateIndex_ = -1;
    bool skipTick_ = false, skipLate_ = false;
    std::vector<RoutineHandle> routines_;
};

template <typename T>
const TypeInfo& BuildComponentType(const char* name) {
    static TypeInfo info;
    info.name = name;
    info.base = &T::Super::StaticType();
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        info.create = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> builder(info);
    if constexpr (!std::is_same_v<decltype(&T::Reflect), decltype(&T::Super::Reflect)>) T::Reflect(builder);
    TypeInfo::Register(&info);
    return info;
}

}  // namespace engine

namespace engine {

// The T a reference names: a game object names its object or a component of type T on it; a
// component names itself (when it is a T) or, for Ref<GameObject>, its object.
template <typename T>
T* ResolveAs(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<T, Object>) {
        return o;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        if (o->GetType().IsA(GameObject::StaticType())) return static_cast<GameObject*>(o);
        return static_cast<Component*>(o)->gameObject();
    } else {
        if (o->GetType().IsA(GameObject::StaticType())) return static_cast<GameObject*>(o)->GetComponent<T>();
        if (o->GetType().IsA(T::StaticType())) return static_cast<T*>(static_cast<Component*>(o));
        return nullptr;
    }
}

// Reference fields hold the id of an object or component (see ReadContext::Lookup).
template <typename T>
struct ValueTraits<Ref<T>> {
    static ValueType Describe() {
        ValueType t(ValueKind::Reference);
        t.reference.targetName = [] {
            if constexpr (std::is_same_v<T, Object>) return std::string("Object");
            else return T::StaticType().name;
        };
        t.reference.get = [](const void* v) -> Object* { return static_cast<const Ref<T>*>(v)->Get(); };
        t.reference.assign = [](void* v, Object* o) {
            T* target = ResolveAs<T>(o);
            if (target) *static_cast<Ref<T>*>(v) = target;
            return target != nullptr;
        };
        t.reference.clear = [](void* v) { *static_cast<Ref<T>*>(v) = nullptr; };
        return t;
    }
};

}  // namespace engine
