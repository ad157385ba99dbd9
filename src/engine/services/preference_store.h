#pragma once
// The preference store: typed entries (string, int, float) under string keys, held in memory and
// persisted as `prefs.json` in the save directory:
//   {"entries": {"KEY": {"type": "string"|"int"|"float", "value": ...}, ...}}
// Keys are written in sorted order. Floats are read from whole or fractional numbers; an int must
// be a whole number in int range. Strings are UTF-8; invalid bytes are written as U+FFFD.
// Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static constexpr const char* kFileName = "prefs.json";

    // Creates the directory if needed and loads its store file. A file that cannot be read or
    // parsed is renamed to "prefs.json.corrupt-<UTC time>" beside it (never deleted), a warning
    // names both paths, and the store starts empty and dirty. False if the directory cannot be
    // used or such a file cannot be moved; the store then stays empty, in memory only.
    bool Open(const std::filesystem::path& saveDir);

    // A Get of a missing key or of one stored with another type returns the default.
    std::string GetString(std::string_view key, std::string_view def = {}) const;
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    // Setting a key to the value and type it already holds leaves the store clean.
    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    // A NaN or infinity cannot be stored (JSON has no form for it): logged, the key is unchanged.
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool IsDirty() const { return dirty_; }
    // Writes the file durably and atomically if anything changed since the last write. False (with
    // an error line) if it could not; the entries stay dirty so that a later flush retries.
    bool Flush();

    // The file format, both ways; Parse reports why a text is rejected through *error.
    static std::optional<Entries> Parse(std::string_view text, std::string* error);
    static std::string Serialize(const Entries& entries);

    // The store the game uses; set by the engine at start (tests set their own).
    static PreferenceStore* Current();
    static void SetCurrent(PreferenceStore* store);

private:
    template <typename T> T Get(std::string_view key, T def) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path file_;  // empty until Open succeeds
    Entries entries_;
    bool dirty_ = false;
};

}  // namespace engine
