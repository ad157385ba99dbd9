#pragma once
// PlayerPrefsData<T>: one saved value bound to one preference key. The entry is a string holding
// {"m_Version": <version at the last save>, "m_Value": <value>}; a blank or missing entry means
// nothing is saved and the default is used.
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
        prefs::WriteEntry(m_Key, "");
    }

    engine::Event<T> OnSaved;
    engine::Event<T> OnChanged;

private:
    engine::Json ValueJson() const {
        struct NoWrite : engine::WriteContext {
            engine::Json WriteRef(const engine::Object*) override { return nullptr; }
        } ctx;
        return engine::Serializer<T>::Write(m_Value, ctx);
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
        T loaded = m_Value;
        bool ok = prefs::ParseDocument(m_Key, stored, [&loaded](const engine::Json& value) {
            engine::StandaloneReadContext ctx;
            engine::Log::Sink quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
            engine::Serializer<T>::Read(loaded, value, ctx);
            engine::Log::SetSink(std::move(quiet));
            return ctx.ErrorCount() == 0;
        });
        if (ok) m_Value = std::move(loaded);
    }

    std::string m_Version;
    T m_Value{};
    std::string m_Key;
    IDataResolver* m_DataResolver = nullptr;
};

}  // namespace shell
