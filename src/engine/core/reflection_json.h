#pragma once
// JSON reading and writing of reflected values: walks the descriptions of reflection.h. Reading
// reports every problem with its place and keeps going; references are resolved once the whole
// read exists (ReadContext::Defer).
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/json_fwd.h"
#include "engine/core/reflection.h"

namespace engine {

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

// The reading and writing of a ValueKind::Custom value (see ValueType::Custom).
struct ValueCodec {
    void (*read)(void* value, const Json& data, ReadContext& ctx);
    Json (*write)(const void* value, WriteContext& ctx);
};

void ReadValue(const ValueType& type, void* value, const Json& data, ReadContext& ctx);
Json WriteValue(const ValueType& type, const void* value, WriteContext& ctx);

// Reads every member of `data` (an object of field values); unknown members are errors.
void ReadFields(const TypeInfo& type, void* object, const Json& data, ReadContext& ctx);
// Every field, the base type's first.
Json WriteFields(const TypeInfo& type, const void* object, WriteContext& ctx);
void ReadField(const FieldInfo& field, void* object, const Json& data, ReadContext& ctx);
Json WriteField(const FieldInfo& field, const void* object, WriteContext& ctx);

// The same, for a value whose type is known where it is read.
template <typename T>
struct Serializer {
    static void Read(T& v, const Json& j, ReadContext& ctx) { ReadValue(ValueTypeOf<T>(), &v, j, ctx); }
    static Json Write(const T& v, WriteContext& ctx) { return WriteValue(ValueTypeOf<T>(), &v, ctx); }
};

}  // namespace engine
