/*
 * Calls event listeners that scene data describes by target, type and method name, and converts
 * lists of them to and from JSON. Names are looked up afresh on each call, so a listener whose
 * target has gone is skipped instead of leaving a stale pointer. The codec at the end joins the
 * reader and writer for the field reflection, and SceneEvent's ValueTraits hands it the stored
 * list.
 */
#include "engine/core/scene_event.h"

#include "engine/core/log.h"
#include "engine/core/reflection_json.h"

namespace engine {

bool InvokeStoredListener(const StoredListener& l, const Variant& dynamicArgument) {
    Object* target = l.target.Get();
    if (!target) return false;
    // receiver and type must change together: invoke takes an untyped pointer, and the method
    // comes from the type that describes it.
    void* receiver = target;
    const TypeInfo* type = &target->GetType();
    if (!l.type.empty()) {
        const TypeInfo* wanted = TypeInfo::Find(l.type);
        GameObject* object = ResolveAs<GameObject>(target);
        Component* c = (wanted && object) ? object->GetComponent(*wanted) : nullptr;
        // An unknown type or absent component ends quietly; a missing method, below, is logged.
        if (!c) return false;
        receiver = c;
        type = &c->GetType();
    } else if (target->GetType().IsA(Component::StaticType())) {
        // Cast before the pointer loses its type, so invoke gets the address of the Component
        // part, just as in the branch above.
        receiver = static_cast<Component*>(target);
    }
    const MethodInfo* m = type->FindMethod(l.method);
    if (!m) {
        Log::Error("Event listener: {} has no method {}", type->name, l.method);
        return false;
    }
    // A constant stored with the listener wins over the event's own argument.
    m->invoke(receiver, l.argument ? *l.argument : dynamicArgument);
    return true;
}

namespace {

void ReadStoredListeners(std::vector<StoredListener>& out, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list of listeners");
        return;
    }
    out.clear();
    // Sized once, so elements do not move while references into them may still wait to be filled
    // in. A malformed entry keeps its place as a default listener.
    out.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& e = j[i];
        StoredListener& l = out[i];
        if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string()) {
            ctx.Error("a listener needs a target and a method");
            continue;
        }
        Serializer<Ref<Object>>::Read(l.target, e["target"], ctx);
        l.method = e["method"].get<std::string>();
        if (e.contains("type")) Serializer<std::string>::Read(l.type, e["type"], ctx);
        if (!l.type.empty() && !TypeInfo::Find(l.type)) ctx.Error("unknown component type " + l.type);
        if (e.contains("argument")) {
            const Json& a = e["argument"];
            // is_number is also true for whole numbers, so integers are tested first: 3 becomes an
            // int, 3.0 a float.
            if (a.is_boolean()) l.argument = Variant(a.get<bool>());
            else if (a.is_number_integer()) l.argument = Variant(a.get<int>());
            else if (a.is_number()) l.argument = Variant(a.get<float>());
            else if (a.is_string()) l.argument = Variant(a.get<std::string>());
            else ctx.Error("a listener argument is a bool, number or string");
        }
        // The method can be checked early just when the type is written down; otherwise the
        // target's type is known at the call.
        if (!l.type.empty())
            if (const TypeInfo* t = TypeInfo::Find(l.type); t && !t->FindMethod(l.method))
                ctx.Error(fmt::format("{} has no method {}", l.type, l.method));
    }
}

Json WriteStoredListeners(const std::vector<StoredListener>& in, WriteContext& ctx) {
    Json out = Json::array();
    for (const StoredListener& l : in) {
        Json e = {{"target", Serializer<Ref<Object>>::Write(l.target, ctx)}, {"method", l.method}};
        if (!l.type.empty()) e["type"] = l.type;
        if (l.argument) {
            std::visit(
                [&e](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    // An empty value or an object handle is left out, so such a listener reads
                    // back without a constant.
                    if constexpr (!std::is_same_v<V, std::monostate> && !std::is_same_v<V, ObjectHandle>)
                        e["argument"] = v;
                },
                *l.argument);
        }
        out.push_back(std::move(e));
    }
    return out;
}

}  // namespace

const ValueCodec& StoredListenersCodec() {
    // The untyped pointer must be the listener vector itself, not the SceneEvent around it; the
    // part function in ValueTraits sees to that.
    static const ValueCodec codec{
        [](void* v, const Json& j, ReadContext& ctx) {
            ReadStoredListeners(*static_cast<std::vector<StoredListener>*>(v), j, ctx);
        },
        [](const void* v, WriteContext& ctx) {
            return WriteStoredListeners(*static_cast<const std::vector<StoredListener>*>(v), ctx);
        }};
    return codec;
}

}  // namespace engine
