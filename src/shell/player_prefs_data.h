#pragma once
// PlayerPrefsData<T>: one saved value bound to one preference key. The entry is a string holding
// {"m_Version": <version at the last save>, "m_Value": <value>}; a blank or missing entry means
// nothing is saved and the default is used.
//
// A record is read member by member, so a file written by another build loses nothing this one
// can read: a member this build does not know is kept and written back after the known ones at
// the next save, a member that does not read keeps its default, and the others keep their values.
#include <string>

#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace shell {

class IPlayerPrefsData {
public:
    virtual ~IPlayerPrefsData() = default;
    virtual void Save() = 0;
    virtual void Dispose() = 0;
};

// Converts stored text that an older build wrote in another form.
class IDataResolver {
public:
    virtual ~IDataResolver() = default;
    virtual bool Resolve(const std::string& data, std::string& resolvedData) = 0;
};

namespace prefs {
// The running build's version string.
std::string RunningVersion();
std::string ReadEntry(const std::string& key);
void WriteEntry(const std::string& key, const std::string& text);
// Parses a stored document and reads its m_Value with `read`; false when it is not a valid one.
bool ParseDocument(const std::string& key, const std::string& text,
                   const std::function<bool(const engine::Json&)>& read);
// Runs a read without logging its problems; true when it had none.
bool QuietRead(const std::function<void(engine::ReadContext&)>& read);
void WarnMemberKeepsDefault(const std::string& key, const std::string& member);
}  // namespace prefs

template <typename T>
class PlayerPrefsData : public IPlayerPrefsData {
public:
    PlayerPrefsData(std::string key, T defaultValue) : m_Key(std::move(key)) { Load(std::move(defaultValue)); }
    PlayerPrefsData(std::string key, IDataResolver* dataResolver) : m_Key(std::move(key)), m_DataResolver(dataResolver) {
        Load(T{});
    }

    const T& Value() const { return m_Value; }
    void SetValue(T value) {
        m_Value = std::move(value);
        OnChanged.Raise(m_Value);
    }
    const std::string& Version() const { return m_Version; }
    operator const T&() const { return m_Value; }
    const std::string& Key() const { return m_Key; }

    // A save of what the store already holds writes nothing and logs nothing (setters called
    // every frame with the same value would otherwise flood the log).
    void Save() override {
        m_Version = prefs::RunningVersion();
        engine::Json value = ValueJson();
        std::string valueText = value.dump();
        engine::Json doc = engine::Json::object();
        doc["m_Version"] = m_Version;
        doc["m_Value"] = std::move(value);
        std::string text = doc.dump();
        if (text != prefs::ReadEntry(m_Key)) {
            engine::Log::Info("Save:  v. {0} {1} = {2}", m_Version, m_Key, valueText);
            prefs::WriteEntry(m_Key, text);
        }
        OnSaved.Raise(m_Value);
    }

    void Dispose() override {
        m_Value = T{};
        m_Unknown = engine::Json::object();
        prefs::WriteEntry(m_Key, "");
    }

    engine::Event<T> OnSaved;
    engine::Event<T> OnChanged;

private:
    engine::Json ValueJson() const {
        struct NoWrite : engine::WriteContext {
            engine::Json WriteRef(const engine::Object*) override { return nullptr; }
        } ctx;
        engine::Json value = engine::Serializer<T>::Write(m_Value, ctx);
        if (value.is_object())
            for (auto it = m_Unknown.begin(); it != m_Unknown.end(); ++it)
                if (!value.contains(it.key())) value[it.key()] = it.value();
        return value;
    }

    void Load(T fallback) {
        std::string stored = prefs::ReadEntry(m_Key);
        std::string resolved;
        if (m_DataResolver && m_DataResolver->Resolve(stored, resolved)) {
            engine::Log::Info("Resolved from: {} to: {}", stored, resolved);
            stored = resolved;
        }
        m_Value = std::move(fallback);
        if (stored.empty()) return;
        prefs::ParseDocument(m_Key, stored, [this](const engine::Json& value) { return ReadValue(value); });
    }

    bool ReadValue(const engine::Json& value) {
        if constexpr (engine::detail::HasReflect<T> && !std::is_base_of_v<engine::Object, T>) {
            if (!value.is_object()) return false;
            const engine::TypeInfo& type = engine::RecordType<T>();
            for (auto it = value.begin(); it != value.end(); ++it) {
                const engine::FieldInfo* field = type.FindField(it.key());
                if (!field) {
                    m_Unknown[it.key()] = it.value();
                    continue;
                }
                T probe = m_Value;
                if (prefs::QuietRead([&](engine::ReadContext& ctx) { field->read(&probe, it.value(), ctx); }))
                    m_Value = std::move(probe);
                else
                    prefs::WarnMemberKeepsDefault(m_Key, it.key());
            }
            return true;
        } else {
            T loaded = m_Value;
            if (!prefs::QuietRead([&](engine::ReadContext& ctx) { engine::Serializer<T>::Read(loaded, value, ctx); }))
                return false;
            m_Value = std::move(loaded);
            return true;
        }
    }

    std::string m_Version;
    T m_Value{};
    std::string m_Key;
    IDataResolver* m_DataResolver = nullptr;
    engine::Json m_Unknown = engine::Json::object();  // members of m_Value this build does not know
};

}  // namespace shell
