/*
 * Drives loading and saving from the field tables of TypeInfo. Read matches each JSON member to a
 * field and calls that field's reader, which may enter another record's Read; Write walks the same
 * tables the other way. Problems are logged and counted in the ReadContext rather than thrown, so
 * one pass reports many of them and the caller decides by ErrorCount. Work that needs other
 * objects to exist waits in the context's queue until RunDeferred.
 */
#include "engine/core/reflection.h"

#include <map>

#include "engine/core/log.h"

namespace engine {
namespace {
// Created on first use, so registering from a static initialiser does not depend on initialisation
// order. The transparent comparator lets Find search by string_view without building a string.
std::map<std::string, const TypeInfo*, std::less<>>& Registry() {
    static std::map<std::string, const TypeInfo*, std::less<>> registry;
    return registry;
}
}  // namespace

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

// With five fixups queued and a mark of 2, the last three run and the first two stay.
void ReadContext::RunDeferred(std::size_t mark) {
    if (mark >= deferred_.size()) return;
    std::vector<std::function<void()>> work(std::make_move_iterator(deferred_.begin() + static_cast<std::ptrdiff_t>(mark)),
                                            std::make_move_iterator(deferred_.end()));
    // The queue is cut before anything runs, because a fixup may call Defer and grow it. Fixups
    // added that way wait for a later call.
    deferred_.resize(mark);
    for (auto& f : work) f();
}

Object* StandaloneReadContext::Lookup(const Json& spec, std::string& error) {
    error = fmt::format("reference {}: object references are not allowed here", spec.dump());
    return nullptr;
}

// Compares addresses, not names, so a type must be described by a single TypeInfo.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

// Searches the type itself before its bases, so a derived field hides a base field of the same
// name.
const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const FieldInfo& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const MethodInfo& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

void TypeInfo::Read(void* object, const Json& data, ReadContext& ctx) const {
    if (!data.is_object()) {
        ctx.Error("expected an object of fields");
        return;
    }
    // Nested records overwrite the field name through the same context; restoring it keeps the
    // outer record's later errors pointing at the right place.
    std::string saved = ctx.location.field;
    for (auto it = data.begin(); it != data.end(); ++it) {
        ctx.location.field = it.key();
        const FieldInfo* f = FindField(it.key());
        if (!f) ctx.Error("unknown field");
        else f->read(object, it.value(), ctx);
    }
    ctx.location.field = saved;
}

Json TypeInfo::Write(const void* object, WriteContext& ctx) const {
    Json out = Json::object();
    std::vector<const TypeInfo*> chain;
    // Bases go to the front so their fields are written first.
    for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
    for (const TypeInfo* t : chain)
        for (const FieldInfo& f : t->fields) out[f.name] = f.write(object, ctx);
    return out;
}

// Stores just the pointer, so the TypeInfo must outlive the registry's use; a second type with the
// same name replaces the first.
void TypeInfo::Register(const TypeInfo* type) { Registry()[type->name] = type; }

const TypeInfo* TypeInfo::Find(std::string_view name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeInfo::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, t] : Registry()) out.push_back(t);
    return out;
}

namespace detail {
void ReadNumber(const Json& j, double& out, ReadContext& ctx) {
    if (j.is_number()) out = j.get<double>();
    else ctx.Error("expected a number");
}

// Entries past the end of a shorter list keep their old value: a Vec3 asks for 2 to 3 numbers, so
// [4, 5] leaves z alone.
void ReadFloats(const Json& j, float* out, int count, int minimum, ReadContext& ctx) {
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
}  // namespace detail

void Serializer<Color>::Read(Color& v, const Json& j, ReadContext& ctx) {
    if (j.is_string()) {
        if (!Color::FromHex(j.get<std::string>().c_str(), v)) ctx.Error("expected a colour like \"#FFD23F\"");
        return;
    }
    // Alpha starts at 1, not at v.a, so a list of three numbers gives an opaque colour.
    float c[4] = {v.r, v.g, v.b, 1};
    detail::ReadFloats(j, c, 4, 3, ctx);
    v = {c[0], c[1], c[2], c[3]};
}

}  // namespace engine
