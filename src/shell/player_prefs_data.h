#pragma once
// PlayerPrefsData<T>: one saved value bound to one preference key. The entry is a string holding
// {"m_Version": <version at the last save>, "m_Value": <value>}; a blank or missing entry means
// nothing is saved and the default is used.
//
// A record is read member by member, so a file written by another build loses nothing this one
// can read: a member this build does not know is kept and written back after the known ones at
// the next save, a member that does not read keeps its default, and the others keep their values.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/json_fwd.h"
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
std::string ReadEntry(const std::string& key);
void WriteEntry(const std::string& key, const std::string& text);

// The members of a saved record that this build does not know, in the order they were read.
class UnknownMembers {
public:
    UnknownMembers();
    ~UnknownMembers();
    UnknownMembers(const UnknownMembers&) = delete;
    UnknownMembers& operator=(const UnknownMembers&) = delete;
    void Clear();
    engine::Json& members() { return *members_; }
    const engine::Json& members() const { return *members_; }

private:
    std::unique_ptr<engine::Json> members_;
};

// Tries a read into a copy of the value, which replaces the value only when `read` succeeds.
using TryRead = std::function<bool(const std::function<bool(void* copy)>& read)>;

// Writes the saved document of `value` (of `type`) to the entry `key`, with the running build's
// version (returned); an unchanged document writes and logs nothing.
std::string SaveEntry(const std::string& key, const engine::ValueType& type, const void* value,
                      const UnknownMembers& unknown);
// Reads a stored document into the value through `tryRead`; a document that does not read is a
// warning and leaves the value as it was.
void LoadEntry(const std::string& key, const std::string& stored, const engine::ValueType& type,
               UnknownMembers& unknown, const TryRead& tryRead);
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
        m_Version = prefs::SaveEntry(m_Key, engine::ValueTypeOf<T>(), &m_Value, m_Unknown);
        OnSaved.Raise(m_Value);
    }

    void Dispose() override {
        m_Value = T{};
        m_Unknown.Clear();
        prefs::WriteEntry(m_Key, "");
    }

    engine::Event<T> OnSaved;
    engine::Event<T> OnChanged;

private:
    void Load(T fallback) {
        std::string stored = prefs::ReadEntry(m_Key);
        std::string resolved;
        if (m_DataResolver && m_DataResolver->Resolve(stored, resolved)) {
            engine::Log::Info("Resolved from: {} to: {}", stored, resolved);
            stored = resolved;
        }
        m_Value = std::move(fallback);
        if (stored.empty()) return;
        prefs::LoadEntry(m_Key, stored, engine::ValueTypeOf<T>(), m_Unknown,
                         [this](const std::function<bool(void*)>& read) {
                             T copy = m_Value;
                             if (!read(&copy)) return false;
                             m_Value = std::move(copy);
                             return true;
                         });
    }

    std::string m_Version;
    T m_Value{};
    std::string m_Key;
    IDataResolver* m_DataResolver = nullptr;
    prefs::UnknownMembers m_Unknown;
};

}  // namespace shell
