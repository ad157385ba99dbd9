#pragma once
// Reflection: each component type and plain record lists its fields and wire-callable methods.
// A field is described by its name, a ValueType (what kind of value it holds: a number, a list of
// some element, a record, a reference to some type, ...) and accessors that reach the value in an
// object. The description names no data format: reading and writing JSON walks it in
// reflection_json.h, so only the code that reads or writes data compiles the JSON library. One
// description serves JSON loading, copying (Instantiate writes a subtree and reads it back), data
// validation and inspection.
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/variant.h"

namespace engine {

class Component;
class TypeInfo;
// How a value with a data layout of its own is read and written (reflection_json.h).
struct ValueCodec;

enum class ValueKind { Bool, Number, Enum, String, Floats, Color, List, Record, Reference, Asset, Custom };

// A number as its C++ type holds it, so that writing it gives back the same kind of number.
using NumberValue = std::variant<long long, unsigned long long, double>;

// What a value is and how to reach inside it, without its type. `value` pointers below point at
// a value of the described type; only the members of the value's kind are set.
struct ValueType {
    explicit ValueType(ValueKind k) : kind(k) {}
    ValueKind kind;

    struct Number {
        bool integral = false, isSigned = false;
        int digits = 0;      // whole numbers: the value bits of the type
        double largest = 0;  // fractions: the largest finite value
        NumberValue (*get)(const void* value) = nullptr;
        void (*set)(void* value, double number) = nullptr;
    } number;

    // Enums go through their number; scoped ones also have the names of their enumerators (the
    // name functions are set only then).
    struct Enum {
        std::string_view (*name)(long long number) = nullptr;  // empty when it has none
        std::optional<long long> (*fromName)(std::string_view name) = nullptr;
        std::string (*choices)() = nullptr;  // "\"A\", \"B\" (or their numbers)" for error lines
        long long (*get)(const void* value) = nullptr;
        void (*set)(void* value, long long number) = nullptr;
    } enumeration;

    // A fixed run of floats (vectors, rectangles): `count` of them, of which `minimum` must be given.
    struct Floats {
        int count = 0, minimum = 0;
        float* (*at)(void* value) = nullptr;
    } floats;

    struct List {
        const ValueType& (*element)() = nullptr;
        std::size_t (*size)(const void* value) = nullptr;
        void (*resize)(void* value, std::size_t size) = nullptr;  // a fresh list of default elements
        void* (*at)(void* value, std::size_t index) = nullptr;
    } list;

    const TypeInfo& (*record)() = nullptr;

    // A Ref<T>: assign refuses an object that is not (and has no component that is) a T.
    struct Reference {
        std::string (*targetName)() = nullptr;
        Object* (*get)(const void* value) = nullptr;
        bool (*assign)(void* value, Object* target) = nullptr;
        void (*clear)(void* value) = nullptr;
    } reference;

    // A shared asset, named in data by its resource path.
    struct Asset {
        bool (*load)(void* value, const std::string& path) = nullptr;  // false when it cannot be loaded
        const void* (*get)(const void* value) = nullptr;
        void (*clear)(void* value) = nullptr;
    } asset;

    // The codec reads and writes `part` of the value (the value itself when part is null).
    struct Custom {
        const ValueCodec& (*codec)() = nullptr;
        void* (*part)(void* value) = nullptr;
    } custom;
};

// Describes T: specialised below and beside the types with a kind of their own (Ref, assets,
// scene-wired events, materials, rectangles).
template <typename T, typename = void>
struct ValueTraits;

template <typename T>
const ValueType& ValueTypeOf() {
    static const ValueType type = ValueTraits<T>::Describe();
    return type;
}

struct FieldInfo {
    std::string name;
    const ValueType* type = nullptr;
    // Runs `use` on the field's value; a property passes a copy from its getter and stores it
    // back through its setter afterwards.
    std::function<void(void* object, const std::function<void(void* value)>& use)> modify;
    // Runs `use` on the field's value, changing nothing.
    std::function<void(const void* object, const std::function<void(const void* value)>& use)> view;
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

    static void Register(const TypeInfo* type);
    static const TypeInfo* Find(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

// ---- value descriptions ------------------------------------------------------------------------

namespace detail {
template <typename T>
concept HasReflect = requires { &T::Reflect; };
}  // namespace detail

template <> struct ValueTraits<bool> {
    static ValueType Describe() { return ValueType(ValueKind::Bool); }
};

template <> struct ValueTraits<std::string> {
    static ValueType Describe() { return ValueType(ValueKind::String); }
};

template <typename T>
struct ValueTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static ValueType Describe() {
        ValueType t(ValueKind::Number);
        t.number.integral = std::is_integral_v<T>;
        t.number.isSigned = std::is_signed_v<T>;
        t.number.digits = std::numeric_limits<T>::digits;
        t.number.largest = static_cast<double>(std::numeric_limits<T>::max());
        t.number.get = [](const void* v) -> NumberValue {
            const T n = *static_cast<const T*>(v);
            if constexpr (std::is_floating_point_v<T>) return static_cast<double>(n);
            else if constexpr (std::is_signed_v<T>) return static_cast<long long>(n);
            else return static_cast<unsigned long long>(n);
        };
        t.number.set = [](void* v, double d) { *static_cast<T*>(v) = static_cast<T>(d); };
        return t;
    }
};

// Enums: by name ("Radial360") or by any whole number (see enum_names.h: a value this build has no
// enumerator for is kept, as data of a newer build may hold one); written by name when it has one.
template <typename T>
struct ValueTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static ValueType Describe() {
        ValueType t(ValueKind::Enum);
        if constexpr (ScopedEnum<T>) {
            t.enumeration.name = [](long long n) { return EnumName(static_cast<T>(n)); };
            t.enumeration.fromName = [](std::string_view name) -> std::optional<long long> {
                if (auto value = EnumFromName<T>(name)) return static_cast<long long>(*value);
                return std::nullopt;
            };
            t.enumeration.choices = [] {
                std::string out;
                for (T value : EnumValues<T>())
                    out += (out.empty() ? "\"" : ", \"") + std::string(EnumName(value)) + "\"";
                return out + " (or their numbers)";
            };
        }
        t.enumeration.get = [](const void* v) { return static_cast<long long>(*static_cast<const T*>(v)); };
        t.enumeration.set = [](void* v, long long n) { *static_cast<T*>(v) = static_cast<T>(n); };
        return t;
    }
};

template <typename T>
ValueType DescribeFloats(int count, int minimum) {
    ValueType t(ValueKind::Floats);
    t.floats = {count, minimum, [](void* v) { return &static_cast<T*>(v)->x; }};
    return t;
}
template <> struct ValueTraits<Vec2> {
    static ValueType Describe() { return DescribeFloats<Vec2>(2, 2); }
};
template <> struct ValueTraits<Vec3> {
    static ValueType Describe() { return DescribeFloats<Vec3>(3, 2); }
};
// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1.
template <> struct ValueTraits<Color> {
    static ValueType Describe() { return ValueType(ValueKind::Color); }
};

template <typename T>
struct ValueTraits<std::vector<T>> {
    static ValueType Describe() {
        ValueType t(ValueKind::List);
        t.list.element = &ValueTypeOf<T>;
        t.list.size = [](const void* v) { return static_cast<const std::vector<T>*>(v)->size(); };
        t.list.resize = [](void* v, std::size_t n) {
            auto& list = *static_cast<std::vector<T>*>(v);
            list.clear();
            list.resize(n);
        };
        t.list.at = [](void* v, std::size_t i) -> void* { return &(*static_cast<std::vector<T>*>(v))[i]; };
        return t;
    }
};

// ---- builders ---------------------------------------------------------------------------------

template <typename T>
const TypeInfo& RecordType();

// Records (plain structs with a static Reflect) read as an object of their fields.
template <typename T>
    requires(detail::HasReflect<T> && !std::is_base_of_v<Object, T>)
struct ValueTraits<T, void> {
    static ValueType Describe() {
        ValueType t(ValueKind::Record);
        t.record = &RecordType<T>;
        return t;
    }
};

template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <typename C, typename V>
    TypeBuilder& Field(const char* name, V C::*member) {
        info_.fields.push_back(FieldInfo{
            name, &ValueTypeOf<V>(),
            [member](void* o, const std::function<void(void*)>& use) { use(&(Cast(o)->*member)); },
            [member](const void* o, const std::function<void(const void*)>& use) {
                use(&(Cast(const_cast<void*>(o))->*member));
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
            name, &ValueTypeOf<V>(),
            [getter, setter](void* o, const std::function<void(void*)>& use) {
                V value = (Cast(o)->*getter)();
                use(&value);
                (Cast(o)->*setter)(value);
            },
            [getter](const void* o, const std::function<void(const void*)>& use) {
                const V value = (Cast(const_cast<void*>(o))->*getter)();
                use(&value);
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
