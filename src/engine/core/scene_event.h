#pragma once
// SceneEvent<Args...>: an event whose listeners are stored in scene data (target object, component
// type, method name, optional constant argument) plus listeners added at run time. A destroyed
// target is skipped. A stored listener without a constant receives the event's first argument.
#include <optional>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {

struct StoredListener {
    Ref<Object> target;
    std::string type;    // component type on the target object; empty: the target itself
    std::string method;
    std::optional<Variant> argument;
};

// Calls one stored listener; false when its target is gone or lacks the method.
bool InvokeStoredListener(const StoredListener& listener, const Variant& dynamicArgument);

template <typename... Args>
class SceneEvent {
public:
    using Handler = typename Event<Args...>::Handler;

    // A run-time listener while the connection lives (see Event::Connect).
    Connection Connect(Handler h) { return runtime_.Connect(std::move(h)); }
    // A run-time listener for the event's whole life.
    void AddListener(Handler h) { runtime_.Subscribe(std::move(h)); }
    // Removes the run-time listeners; the stored ones stay, as they belong to the scene.
    void RemoveAllListeners() { runtime_.Clear(); }
    std::size_t StoredCount() const { return stored_.size(); }
    std::vector<StoredListener>& stored() { return stored_; }
    const std::vector<StoredListener>& stored() const { return stored_; }

    void Invoke(Args... args) const {
        Variant dynamic;
        if constexpr (sizeof...(Args) > 0) dynamic = FirstAsVariant(args...);
        auto stored = stored_;
        for (const StoredListener& l : stored) InvokeStoredListener(l, dynamic);
        runtime_.Raise(args...);
    }

private:
    template <typename First, typename... Rest>
    static Variant FirstAsVariant(const First& first, const Rest&...) { return ToVariant(first); }
    std::vector<StoredListener> stored_;
    Event<Args...> runtime_;
};

// Reads and writes a list of stored listeners (scene_event.cpp).
const ValueCodec& StoredListenersCodec();

// Data: [{"target": 12, "type": "PanelManager", "method": "ShowSettingsPanel", "argument": 1}, ...]
template <typename... Args>
struct ValueTraits<SceneEvent<Args...>> {
    static ValueType Describe() {
        ValueType t(ValueKind::Custom);
        t.custom.codec = &StoredListenersCodec;
        t.custom.part = [](void* v) -> void* { return &static_cast<SceneEvent<Args...>*>(v)->stored(); };
        return t;
    }
};

}  // namespace engine
