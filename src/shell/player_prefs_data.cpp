/*
 * Converts saved values to JSON text and back, and moves that text through the preference store.
 * Loading parses the document and reads m_Value through tryRead, which works on a copy. Members
 * without a matching field are put in UnknownMembers, and ValueJson adds them again on the next
 * save. Values arrive as a type description and an untyped pointer, so one implementation serves
 * every PlayerPrefsData<T>.
 */
#include "shell/player_prefs_data.h"

#include "engine/core/project.h"
#include "engine/core/reflection_json.h"
#include "engine/core/services.h"
#include "engine/services/preference_store.h"

namespace shell::prefs {

std::string ReadEntry(const std::string& key) {
    // A missing store gives the same empty text as a missing entry, which PlayerPrefsData::Load
    // takes as nothing saved.
    engine::PreferenceStore* store = engine::FindService<engine::PreferenceStore>();
    return store ? store->GetString(key, "") : std::string();
}

void WriteEntry(const std::string& key, const std::string& text) {
    if (engine::PreferenceStore* store = engine::FindService<engine::PreferenceStore>()) store->SetString(key, text);
    else engine::Log::Warning("No preference store: {} is not saved", key);
}

UnknownMembers::UnknownMembers() : members_(std::make_unique<engine::Json>(engine::Json::object())) {}
// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
UnknownMembers::~UnknownMembers() = default;
void UnknownMembers::Clear() { *members_ = engine::Json::object(); }

namespace {

// Runs a read without logging its problems; true when it had none.
bool QuietRead(const std::function<void(engine::ReadContext&)>& read) {
    engine::StandaloneReadContext ctx;
    // The silent sink drops log lines until the saved one is put back after the read; ReadValue
    // and LoadEntry log their own warning instead.
    engine::Log::Sink saved = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    read(ctx);
    engine::Log::SetSink(std::move(saved));
    return ctx.ErrorCount() == 0;
}

// The value's data, with the members this build does not know after the known ones.
engine::Json ValueJson(const engine::ValueType& type, const void* value, const UnknownMembers& unknown) {
    // A reference to an engine object is written as JSON null.
    struct NoWrite : engine::WriteContext {
        engine::Json WriteRef(const engine::Object*) override { return nullptr; }
    } ctx;
    engine::Json out = engine::WriteValue(type, value, ctx);
    // A known member wins over a kept one of the same name. Values that are not JSON objects have
    // nowhere to put extra members.
    if (out.is_object())
        for (auto it = unknown.members().begin(); it != unknown.members().end(); ++it)
            if (!out.contains(it.key())) out[it.key()] = it.value();
    return out;
}

// A record is read member by member: each one that reads replaces its default on its own.
bool ReadValue(const std::string& key, const engine::Json& data, const engine::ValueType& type,
               UnknownMembers& unknown, const TryRead& tryRead) {
    // Anything but a record is read as a whole, so one problem rejects the entire value.
    if (type.kind != engine::ValueKind::Record)
        return tryRead([&](void* copy) {
            return QuietRead([&](engine::ReadContext& ctx) { engine::ReadValue(type, copy, data, ctx); });
        });
    if (!data.is_object()) return false;
    const engine::TypeInfo& record = type.record();
    for (auto it = data.begin(); it != data.end(); ++it) {
        const engine::FieldInfo* field = record.FindField(it.key());
        if (!field) {
            unknown.members()[it.key()] = it.value();
            continue;
        }
        // Each member gets its own copy, so a failed read cannot leave a half-changed value. If
        // isCalmScreen reads and effectVolumeCoefficient does not, the first is taken and the
        // second stays at 1.0; the record still counts as read.
        const bool read = tryRead([&](void* copy) {
            return QuietRead([&](engine::ReadContext& ctx) { engine::ReadField(*field, copy, it.value(), ctx); });
        });
        if (!read) engine::Log::Warning("Saved entry '{}': member '{}' does not read; it keeps its default", key, it.key());
    }
    return true;
}

}  // namespace

std::string SaveEntry(const std::string& key, const engine::ValueType& type, const void* value,
                      const UnknownMembers& unknown) {
    const std::string version = engine::ProjectSettings::Current().version;
    engine::Json data = ValueJson(type, value, unknown);
    // Taken before data is moved into the document below, since the log line needs it afterwards.
    std::string valueText = data.dump();
    engine::Json doc = engine::Json::object();
    doc["m_Version"] = version;
    doc["m_Value"] = std::move(data);
    std::string text = doc.dump();
    // The version is part of the compared text, so the first save by a build with another version
    // rewrites even an unchanged value.
    if (text != ReadEntry(key)) {
        engine::Log::Info("Save:  v. {0} {1} = {2}", version, key, valueText);
        WriteEntry(key, text);
    }
    return version;
}

void LoadEntry(const std::string& key, const std::string& stored, const engine::ValueType& type,
               UnknownMembers& unknown, const TryRead& tryRead) {
    // The last argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next test catches.
    engine::Json doc = engine::Json::parse(stored, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("m_Value") ||
        !ReadValue(key, doc["m_Value"], type, unknown, tryRead))
        engine::Log::Warning("Saved entry '{}' is not a valid document; using the default", key);
}

}  // namespace shell::prefs
