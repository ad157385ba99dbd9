#pragma once
// Reflection: each component type and plain record lists its fields and wire-callable methods.
// One description serves JSON loading, copying (Instantiate writes a subtree and reads it back),
// data validation and inspection.
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace engine {

using Json = nlohmann::ordered_json;
class Component;

// Where a read is happening, for error lines: "file: object/path: Component.field: message".
struct Location {
    std::string file, objectPath, component, field;
    std::string Describe() const;
};

// One read of data into objects: reports problems and resolves references once the tree exists.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    Location location;
    // The id space references are read in (a template instance has its own); Lookup sees the
    // scope that was current when the reference was read.
    const void* scope = nullptr;

    void Error(const std::string& message);
    std::size_t ErrorCount() const { return errors_; }

    // Finds the object a reference names ("12", [7, 3] into a template instance, or an external
    // handle when copying). Returns null with an error text when it names nothing.
    virtual Object* Lookup(const Json& spec, std::string& error) = 0;
    // Runs once every object of the read exists (reference fixups).
    void Defer(std::function<void()> fixup) { deferred_.push_back(std::move(fixup)); }
    // Runs the fixups deferred since `mark` (a DeferredCount() taken earlier), or all of them.
    void RunDeferred(std::size_t mark = 0);
    std::size_t DeferredCount() const { return deferred_.size(); }

private:
    std::size_t errors_ = 0;
    std::vector<std::function<void()>> deferred_;
};

// A read of a standalone record (a config file, a saved value): it has no objects to refer to.
class StandaloneReadContext : public ReadContext {
public:
    Object* Lookup(const Json& spec, std::string& error) override;
};

// One write of objects to data: how references and in-memory assets are spelled.
class WriteContext {
public:
    virtual ~WriteContext() = default;
    virtual Json WriteRef(const Object* target) = 0;
};

struct FieldInfo {
    std::string name;
    std::function<void(void*, const Json&, ReadContext&)> read;
    std::function<Json(const void*, WriteContext&)> write;
    bool required = false;  // a reference the component cannot do without: the validator insists on it
};

struct MethodInfo {
    std::string name;
    std::function<void(void*, const Variant&)> invoke;
};

class TypeInfo {
public:
    std::string name;
    const TypeInfo* base = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // components only; null when abstract
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;

    bool IsA(const TypeInfo& other) const;
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // Reads every member of `data` (an object of field values); unknown members are errors.
    void Read(void* object, const Json& data, ReadContext& ctx) const;
    Json Write(const void* object, WriteContext& ctx) const;

    static void Register(const TypeInfo* type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

// ---- value serialisers -------------------------------------------------------------------------

template <typename T, typename = void>
struct Serializer;

namespace detail {
void ReadNumber(const Json& j, double& out, ReadContext& ctx);
void ReadFloats(const Json& j, float* out, int count, int minimum, ReadContext& ctx);
template <typename T>
concept HasReflect = requires { &T::Reflect; };
// "\"A\", \"B\" (or their numbers)" for error lines.
template <typename E>
std::string EnumChoices() {
    std::string out;
    for (E value : EnumValues<E>()) out += (out.empty() ? "\"" : ", \"") + std::string(EnumName(value)) + "\"";
    return out + " (or their numbers)";
}
}  // namespace detail

template <> struct Serializer<bool> {
    static void Read(bool& v, const Json& j, ReadContext& ctx) {
        if (j.is_boolean()) v = j.get<bool>();
        else ctx.Error("expected true or false");
    }
    static Json Write(const bool& v, WriteContext&) { return v; }
};

template <> struct Serializer<std::string> {
    static void Read(std::string& v, const Json& j, ReadContext& ctx) {
        if (j.is_string()) v = j.get<std::string>();
        else ctx.Error("expected a string");
    }
    static Json Write(const std::string& v, WriteContext&) { return v; }
};

template <typename T>
struct Serializer<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // A number the type cannot hold (3e9 for an int, 1e39 for a float) or a fraction for a whole
    // number is an error; the field keeps its value.
    static void Read(T& v, const Json& j, ReadContext& ctx) {
        double d = 0;
        if (!j.is_number()) {
            ctx.Error("expected a number");
            return;
        }
        d = j.get<double>();
        if constexpr (std::is_integral_v<T>) {
            const double upper = std::ldexp(1.0, std::numeric_limits<T>::digits);
            const double lower = std::is_signed_v<T> ? -upper : 0.0;
            if (!(d >= lower && d < upper)) {
                ctx.Error(j.dump() + " is out of range for a whole number");
                return;
            }
            if (d != std::trunc(d)) {
                ctx.Error("expected a whole number");
                return;
            }
        } else if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
            ctx.Error(j.dump() + " is out of range");
            return;
        }
        v = static_cast<T>(d);
    }
    static Json Write(const T& v, WriteContext&) { return v; }
};

// Enums: by name ("Radial360") or by any whole number (see enum_names.h: a value this build has no
// enumerator for is kept, as data of a newer build may hold one); written by name when it has one.
template <typename T>
struct Serializer<T, std::enable_if_t<std::is_enum_v<T>>> {
    static void Read(T& v, const Json& j, ReadContext& ctx) {
        if constexpr (ScopedEnum<T>) {
            if (j.is_string()) {
                if (auto named = EnumFromName<T>(j.get_ref<const std::string&>())) v = *named;
                else ctx.Error(fmt::format("unknown value {}: expected one of {}", j.dump(), detail::EnumChoices<T>()));
                return;
            }
        }
        int i = 0;
        Serializer<int>::Read(i, j, ctx);
        v = static_cast<T>(i);
    }
    static Json Write(const T& v, WriteContext&) {
        if constexpr (ScopedEnum<T>) {
            if (std::string_view name = EnumName(v); !name.empty()) return std::string(name);
        }
        return static_cast<long long>(v);
    }
};

template <> struct Serializer<Vec2> {
    static void Read(Vec2& v, const Json& j, ReadContext& ctx) { detail::ReadFloats(j, &v.x, 2, 2, ctx); }
    static Json Write(const Vec2& v, WriteContext&) { return Json::array({v.x, v.y}); }
};
template <> struct Serializer<Vec3> {
    static void Read(Vec3& v, const Json& j, ReadContext& ctx) { detail::ReadFloats(j, &v.x, 3, 2, ctx); }
    static Json Write(const Vec3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
};
// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct Serializer<Color> {
    static void Read(Color& v, const Json& j, ReadContext& ctx);
    static Json Write(const Color& v, WriteContext&) { return Json::array({v.r, v.g, v.b, v.a}); }
};

template <typename T>
struct Serializer<std::vector<T>> {
    static void Read(std::vector<T>& v, const Json& j, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error("expected a list");
            return;
        }
        v.clear();
        v.resize(j.size());  // sized once: deferred reference fixups point into the elements
        for (std::size_t i = 0; i < j.size(); ++i) Serializer<T>::Read(v[i], j[i], ctx);
    }
    static Json Write(const std::vector<T>& v, WriteContext& ctx) {
        Json out = Json::array();
        for (const T& e : v) out.push_back(Serializer<T>::Write(e, ctx));
        return out;
    }
};

// ---- builders ---------------------------------------------------------------------------------

template <typename T>
const TypeInfo& RecordType();

// Records (plain structs with a static Reflect) read as an object of their fields.
template <typename T>
    requires(detail::HasReflect<T> && !std::is_base_of_v<Object, T>)
struct Serializer<T, void> {
    static void Read(T& v, const Json& j, ReadContext& ctx) { RecordType<T>().Read(&v, j, ctx); }
    static Json Write(const T& v, WriteContext& ctx) { return RecordType<T>().Write(&v, ctx); }
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename C, typename V>
    TypeBuilder& Field(const char* name, V C::*member) {
        info_.fields.push_back(FieldInfo{
            name,
            [member](void* o, const Json& j, ReadContext& ctx) { Serializer<V>::Read(Cast(o)->*member, j, ctx); },
            [member](const void* o, WriteContext& ctx) {
                return Serializer<V>::Write(Cast(const_cast<void*>(o))->*member, ctx);
            }});
        return *this;
    }

    // Marks the field declared last as required (see FieldInfo::required).
    TypeBuilder& Required() {
        info_.fields.back().required = true;
        return *this;
    }

    // A field read and written through accessors (for values with side effects, like rotation).
    template <typename V>
    TypeBuilder& Property(const char* name, V (T::*getter)() const, void (T::*setter)(V)) {
        info_.fields.push_back(FieldInfo{
            name,
            [getter, setter](void* o, const Json& j, ReadContext& ctx) {
                V value = (Cast(o)->*getter)();
                Serializer<V>::Read(value, j, ctx);
                (Cast(o)->*setter)(value);
            },
            [getter](const void* o, WriteContext& ctx) {
                return Serializer<V>::Write((Cast(const_cast<void*>(o))->*getter)(), ctx);
            }});
        return *this;
    }

    template <typename C>
    TypeBuilder& Method(const char* name, void (C::*method)()) {
        info_.methods.push_back({name, [method](void* o, const Variant&) { (Cast(o)->*method)(); }});
        return *this;
    }
    template <typename C, typename A>
    TypeBuilder& Method(const char* name, void (C::*method)(A)) {
        using Arg = std::remove_cvref_t<A>;
        info_.methods.push_back(
            {name, [method](void* o, const Variant& v) { (Cast(o)->*method)(VariantAs<Arg>(v)); }});
        return *this;
    }

private:
    // Components are passed around as Component*, records as pointers to themselves.
    static T* Cast(void* o) {
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(static_cast<Component*>(o));
        else
            return static_cast<T*>(o);
    }
    TypeInfo& info_;
};

template <typename T>
const TypeInfo& RecordType() {
    static const TypeInfo& info = [] () -> const TypeInfo& {
        static TypeInfo t;
        TypeBuilder<T> b(t);
        T::Reflect(b);
        return t;
    }();
    return info;
}

}  // namespace engine
