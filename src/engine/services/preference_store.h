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
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class StoreWriter;

class PreferenceStore {
public:
    using Value = std::variant<std::string, int, float>;
    using Entries = std::map<std::string, Value, std::less<>>;

    static constexpr const char* kFileName = "prefs.json";
    // The previous generation: before a write replaces the store file, a whole store document
    // there is copied (by the same durable, atomic write) to "prefs.json.prev".
    static constexpr const char* kPreviousSuffix = ".prev";

    PreferenceStore();
    ~PreferenceStore();
    PreferenceStore(PreferenceStore&&) noexcept;
    PreferenceStore& operator=(PreferenceStore&&) noexcept;

    // Creates the directory if needed and loads its store file.
    // - A file that was read but is not a store document at all is renamed to
    //   "prefs.json.corrupt-<UTC time>" beside it (never deleted); the store starts from the
    //   previous generation when that is a store document (a damaged file costs at most the last
    //   save), else empty, and is dirty. One warning says which.
    // - A document with some unusable entries keeps every entry it can read; each unusable one
    //   starts from its default with a warning naming its key, and a copy of the original file is
    //   kept under the same kind of name.
    // - A file that exists but cannot be read (permissions, I/O error, not a regular file) is left
    //   untouched and never written over: the run starts from the previous generation (or empty)
    //   and keeps its progress in memory only.
    // False, with a warning, if the directory cannot be used; the store then works in memory only.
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
    const Entries& entries() const { return entries_; }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool IsDirty() const { return dirty_; }
    // Writes the file durably and atomically if anything changed since the last write, and waits
    // for it (and for any background write). False if it could not; the entries stay dirty so
    // that a later flush retries. The first failure of a run of failures is one warning naming the
    // folder and the reason, later ones are quiet, and the first success after them says so once.
    bool Flush();
    // The same write on the store's writer thread: the caller only hands over a copy of the
    // entries (the game does this at the end of every frame with changes). A failed write is
    // reported, and the store made dirty again, by the next flush of either kind.
    void FlushInBackground();
    // Why the unsaved changes cannot reach the disk; empty when the last flush succeeded.
    const std::string& SaveProblem() const { return saveProblem_; }

    // One unusable entry of a document: its key, why it is unusable.
    struct BadEntry {
        std::string key;
        std::string reason;
    };
    // The file format, both ways. Parse fails (reason in *error) only when the text is not a store
    // document; entries that cannot be read are left out and listed in *badEntries when given.
    static std::optional<Entries> Parse(std::string_view text, std::string* error,
                                        std::vector<BadEntry>* badEntries = nullptr);
    static std::string Serialize(const Entries& entries);

private:
    template <typename T> T Get(std::string_view key, T def) const;
    void Set(std::string_view key, Value value);

    void ReportBadEntries(const std::vector<BadEntry>& bad);
    std::string LoadPreviousGeneration();
    std::filesystem::path PreviousPath() const;
    void SubmitWrite();
    void CollectWriteOutcome();
    void SaveFailed(std::string problem);

    std::filesystem::path file_;  // empty until Open succeeds
    Entries entries_;
    bool dirty_ = false;
    std::string saveProblem_;   // set while saves fail or are not possible
    bool neverWrite_ = false;   // the existing file could not be read: never write over it
    std::unique_ptr<StoreWriter> writer_;  // made at the first write
};

}  // namespace engine
