/*
 * Walks the reflected description of a value to fill it from JSON or to turn it into JSON.
 * ReadFields and WriteFields handle an object, ReadField and WriteField reach one member through
 * its accessors, and ReadValue and WriteValue choose by kind, coming back here for lists and
 * records. Read errors are not returned: they are logged and counted in the context, and reading
 * goes on, so one pass can report several. References are only queued while reading; RunDeferred
 * must be called afterwards to fill them in.
 */
#include "engine/core/reflection_json.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {

// Joins the parts that are set, from file to field: file "a.json", object "Root", component
// "Image" and field "color" give "a.json: Root: Image.color", and without a component the field
// follows after a colon.
std::string Location::Describe() const {
    std::string out = file.empty() ? "<memory>" : file;
    if (!objectPath.empty()) out += ": " + objectPath;
    if (!component.empty()) out += ": " + component + (field.empty() ? "" : "." + field);
    else if (!field.empty()) out += ": " + field;
    return out;
}

void ReadContext::Error(const std::string& message) {
    ++errors_;
    Log::Error("{}: {}", location.Describe(), message);
}

void ReadContext::RunDeferred(std::size_t mark) {
    if (mark >= deferred_.size()) return;
    // Runs only what was queued from `mark` on: with five entries and a mark of 2, the last three
    // run and the first two stay for an outer caller. The work is moved out first, because a
    // callback that queues more would otherwise grow the list being walked; such additions wait
    // for a later call.
    std::vector<std::function<void()>> work(std::make_move_iterator(deferred_.begin() + static_cast<std::ptrdiff_t>(mark)),
                                            std::make_move_iterator(deferred_.end()));
    deferred_.resize(mark);
    for (auto& f : work) f();
}

Object* StandaloneReadContext::Lookup(const Json& spec, std::string& error) {
    error = fmt::format("reference {}: object references are not allowed here", spec.dump());
    return nullptr;
}

namespace {

// A number the type cannot hold (3e9 for an int, 1e39 for a float) or a fraction for a whole
// number is an error; the field keeps its value.
void ReadNumber(const ValueType::Number& type, void* value, const Json& j, ReadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error("expected a number");
        return;
    }
    const double d = j.get<double>();
    if (type.integral) {
        // An int has 31 value bits, so the range is -2147483648 up to but not including
        // 2147483648. The bound is a power of two, which a double holds exactly even for 64-bit
        // types, where the type's maximum would be rounded.
        const double upper = std::ldexp(1.0, type.digits);
        const double lower = type.isSigned ? -upper : 0.0;
        // Checked before the conversion in `set`, since casting an out-of-range double to an
        // integer is undefined. The negated form also turns NaN away.
        if (!(d >= lower && d < upper)) {
            ctx.Error(j.dump() + " is out of range for a whole number");
            return;
        }
        if (d != std::trunc(d)) {
            ctx.Error("expected a whole number");
            return;
        }
    } else if (!(std::fabs(d) <= type.largest)) {
        ctx.Error(j.dump() + " is out of range");
        return;
    }
    type.set(value, d);
}

void ReadEnum(const ValueType::Enum& type, void* value, const Json& j, ReadContext& ctx) {
    // Only scoped enums have fromName; for others just the numeric path below applies. A whole
    // number there is not compared with the enumerators.
    if (type.fromName && j.is_string()) {
        if (auto named = type.fromName(j.get_ref<const std::string&>())) type.set(value, *named);
        else ctx.Error(fmt::format("unknown value {}: expected one of {}", j.dump(), type.choices()));
        return;
    }
    int i = 0;
    Serializer<int>::Read(i, j, ctx);
    type.set(value, i);
}

void ReadFloats(const Json& j, float* out, int count, int minimum, ReadContext& ctx) {
    // A list shorter than `count` is accepted down to `minimum`, and the floats it doesn't give
    // keep their values: [4, 5] for a Vec3 sets x and y and leaves z.
    if (!j.is_array() || static_cast<int>(j.size()) < minimum || static_cast<int>(j.size()) > count) {
        ctx.Error(fmt::format("expected a list of {} numbers", count));
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number()) {
            ctx.Error("expected numbers");
            return;
        }
        out[i] = j[i].get<float>();
    }
}

void ReadColor(Color& v, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>().c_str(), v)) ctx.Error("expected a colour like \"#FFD23F\"");
        return;
    }
    // Alpha starts at 1, so a list of three numbers gives an opaque colour.
    float c[4] = {v.r, v.g, v.b, 1};
    ReadFloats(j, c, 4, 3, ctx);
    v = {c[0], c[1], c[2], c[3]};
}

void ReadList(const ValueType::List& type, void* value, const Json& j, ReadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected a list");
        return;
    }
    type.resize(value, j.size());  // sized once: deferred reference fixups point into the elements
    const ValueType& element = type.element();
    for (std::size_t i = 0; i < j.size(); ++i) ReadValue(element, type.at(value, i), j[i], ctx);
}

// Empties the reference now and looks the target up later, since the object it names may not have
// been read yet. Until the queued work runs, `value` must stay at its address and the context must
// stay alive.
void ReadReference(const ValueType::Reference& type, void* value, const Json& j, ReadContext& ctx) {
    type.clear(value);
    if (j.is_null()) return;
    // The spec, location and scope are copied because the context will have moved on by then;
    // `type` can be held by reference, as descriptions from ValueTypeOf are static.
    ctx.Defer([&type, value, spec = j, loc = ctx.location, scope = ctx.scope, &ctx] {
        std::string error;
        const void* savedScope = ctx.scope;
        // Lookup must see the scope the reference was read in, and the caller's scope is put back
        // straight after.
        ctx.scope = scope;
        Object* o = ctx.Lookup(spec, error);
        ctx.scope = savedScope;
        if (!type.assign(value, o)) {
            Location saved = ctx.location;
            // Makes the error line name the field that held the reference, not the place where
            // reading has got to.
            ctx.location = loc;
            ctx.Error(o ? fmt::format("reference {} is a {}, not a {}", spec.dump(), o->GetType().name, type.targetName())
                        : error);
            ctx.location = saved;
        }
    });
}

// Asset fields in data are spelled as their resource path.
void ReadAsset(const ValueType::Asset& type, void* value, const Json& j, ReadContext& ctx) {
    type.clear(value);
    if (j.is_null()) return;
    if (!j.is_string()) {
        ctx.Error("expected a resource path");
        return;
    }
    if (!type.load(value, j.get<std::string>())) ctx.Error("missing resource " + j.get<std::string>());
}

void* CustomPart(const ValueType::Custom& type, void* value) { return type.part ? type.part(value) : value; }

}  // namespace

// `value` must point at exactly the type described, because the casts below check nothing. A bool
// or string of the wrong JSON type leaves the old value in place.
void ReadValue(const ValueType& type, void* value, const Json& j, ReadContext& ctx) {
    switch (type.kind) {
    case ValueKind::Bool:
        if (j.is_boolean()) *static_cast<bool*>(value) = j.get<bool>();
        else ctx.Error("expected true or false");
        return;
    case ValueKind::Number: return ReadNumber(type.number, value, j, ctx);
    case ValueKind::Enum: return ReadEnum(type.enumeration, value, j, ctx);
    case ValueKind::String:
        if (j.is_string()) *static_cast<std::string*>(value) = j.get<std::string>();
        else ctx.Error("expected a string");
        return;
    case ValueKind::Floats: return ReadFloats(j, type.floats.at(value), type.floats.count, type.floats.minimum, ctx);
    case ValueKind::Color: return ReadColor(*static_cast<Color*>(value), j, ctx);
    case ValueKind::List: return ReadList(type.list, value, j, ctx);
    case ValueKind::Record: return ReadFields(type.record(), value, j, ctx);
    case ValueKind::Reference: return ReadReference(type.reference, value, j, ctx);
    case ValueKind::Asset: return ReadAsset(type.asset, value, j, ctx);
    case ValueKind::Custom: return type.custom.codec().read(CustomPart(type.custom, value), j, ctx);
    }
}

Json WriteValue(const ValueType& type, const void* value, WriteContext& ctx) {
    void* mutableValue = const_cast<void*>(value);  // the accessors below only look
    switch (type.kind) {
    case ValueKind::Bool: return *static_cast<const bool*>(value);
    // Keeps the alternative the getter chose, so a whole number is written as 5 and not as 5.0.
    case ValueKind::Number: return std::visit([](auto n) { return Json(n); }, type.number.get(value));
    case ValueKind::Enum: {
        const long long n = type.enumeration.get(value);
        // Falls through to the number when the enum is unscoped or the value has no enumerator, so
        // it survives being written and read back.
        if (type.enumeration.name)
            if (std::string_view name = type.enumeration.name(n); !name.empty()) return std::string(name);
        return n;
    }
    case ValueKind::String: return *static_cast<const std::string*>(value);
    // Writes the full count even where reading accepts fewer: a Vec3 given as two numbers comes
    // back as three.
    case ValueKind::Floats: {
        const float* floats = type.floats.at(mutableValue);
        Json out = Json::array();
        for (int i = 0; i < type.floats.count; ++i) out.push_back(floats[i]);
        return out;
    }
    case ValueKind::Color: {
        const Color& c = *static_cast<const Color*>(value);
        return Json::array({c.r, c.g, c.b, c.a});
    }
    case ValueKind::List: {
        Json out = Json::array();
        const ValueType& element = type.list.element();
        for (std::size_t i = 0, n = type.list.size(value); i < n; ++i)
            out.push_back(WriteValue(element, type.list.at(mutableValue, i), ctx));
        return out;
    }
    case ValueKind::Record: return WriteFields(type.record(), value, ctx);
    case ValueKind::Reference: {
        const Object* target = type.reference.get(value);
        return target ? ctx.WriteRef(target) : Json(nullptr);
    }
    case ValueKind::Asset: {
        const void* asset = type.asset.get(value);
        if (!asset) return nullptr;
        // An asset with no known path can't be named in data, so it is written as null, like an
        // empty field.
        std::string path = Resources::PathOf(asset);
        return path.empty() ? Json(nullptr) : Json(path);
    }
    case ValueKind::Custom: return type.custom.codec().write(CustomPart(type.custom, mutableValue), ctx);
    }
    return nullptr;
}

// The callbacks capture one pointer, so the std::function they pass through stores them inline
// (no allocation per field on every load and copy).
void ReadField(const FieldInfo& field, void* object, const Json& data, ReadContext& ctx) {
    // Lives on this stack frame, which works because `modify` runs the callback before it returns.
    struct Read {
        const ValueType& type;
        const Json& data;
        ReadContext& ctx;
    } read{*field.type, data, ctx};
    field.modify(object, [r = &read](void* value) { ReadValue(r->type, value, r->data, r->ctx); });
}

Json WriteField(const FieldInfo& field, const void* object, WriteContext& ctx) {
    struct Write {
        const ValueType& type;
        WriteContext& ctx;
        Json out;
    } write{*field.type, ctx, {}};
    field.view(object, [w = &write](const void* value) { w->out = WriteValue(w->type, value, w->ctx); });
    // The move is needed because `out` is a member, which a plain return would copy.
    return std::move(write.out);
}

void ReadFields(const TypeInfo& type, void* object, const Json& data, ReadContext& ctx) {
    if (!data.is_object()) {
        ctx.Error("expected an object of fields");
        return;
    }
    // A record inside a field comes back through here and overwrites the location; restoring it
    // lets later errors name the outer field again.
    std::string saved = ctx.location.field;
    // Goes by the keys in the data, so fields it doesn't mention keep their values, and an unknown
    // key is an error without stopping the rest.
    for (auto it = data.begin(); it != data.end(); ++it) {
        ctx.location.field = it.key();
        const FieldInfo* f = type.FindField(it.key());
        if (!f) ctx.Error("unknown field");
        else ReadField(*f, object, it.value(), ctx);
    }
    ctx.location.field = saved;
}

Json WriteFields(const TypeInfo& type, const void* object, WriteContext& ctx) {
    Json out = Json::object();
    std::vector<const TypeInfo*> chain;
    // Puts the root base first. When a derived type repeats a base field's name, its value is
    // written last and wins, which matches the field FindField picks when reading.
    for (const TypeInfo* t = &type; t; t = t->base) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) out[f.name] = WriteField(f, object, ctx);
    return out;
}

}  // namespace engine
