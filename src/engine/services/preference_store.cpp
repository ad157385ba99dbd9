/*
 * Keeps typed preferences in memory and saves them as one JSON document. Open fills the entries
 * from the store file, or from the previous generation when that file is unusable. Changes only
 * mark the store dirty; the two flush methods hand a snapshot to the writer, and
 * CollectWriteOutcome later applies the result, marking the store dirty again after a failure. An
 * empty file path or the neverWrite_ flag keeps the store in memory only. Open has to come first
 * for anything to reach the disk.
 */
#include "engine/services/preference_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/json_fwd.h"
#include "engine/core/log.h"
#include "engine/services/atomic_file.h"
#include "engine/services/save_path.h"
#include "engine/services/store_writer.h"

namespace engine {
namespace {

// Visits a stored value and tags it with its type, since a JSON number alone would not say whether
// 3 was an int or a float: the int 3 becomes {"type": "int", "value": 3}.
struct EntryWriter {
    Json operator()(const std::string& s) const { return {{"type", "string"}, {"value", s}}; }
    Json operator()(int i) const { return {{"type", "int"}, {"value", i}}; }
    // Written as the exact double of the float, so it reads back bit for bit.
    Json operator()(float f) const { return {{"type", "float"}, {"value", static_cast<double>(f)}}; }
};

// Unsigned is tested first because is_number_integer is also true for unsigned numbers, and a huge
// one would wrap when read as signed. 2147483647 is accepted, 2147483648 is not, and 3.0 is
// refused because it is a floating-point number.
std::optional<int> ReadInt(const Json& value) {
    if (value.is_number_unsigned()) {
        std::uint64_t u = value.get<std::uint64_t>();
        if (u <= INT_MAX) return static_cast<int>(u);
    } else if (value.is_number_integer()) {
        std::int64_t i = value.get<std::int64_t>();
        if (i >= INT_MIN && i <= INT_MAX) return static_cast<int>(i);
    }
    return std::nullopt;
}

// Whole numbers are accepted too, so a value written as 2 reads as 2.0f.
std::optional<float> ReadFloat(const Json& value) {
    if (value.is_number_unsigned()) return static_cast<float>(value.get<std::uint64_t>());
    if (value.is_number_integer()) return static_cast<float>(value.get<std::int64_t>());
    if (value.is_number_float()) {
        double d = value.get<double>();
        // Converting a double outside the float range is undefined, so a value such as 1e39 is
        // refused before the cast.
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) return static_cast<float>(d);
    }
    return std::nullopt;
}

// The type and the JSON value must agree; a "string" entry holding a number falls through to
// nothing.
std::optional<PreferenceStore::Value> ReadValue(std::string_view type, const Json& value) {
    if (type == "string" && value.is_string()) return value.get<std::string>();
    if (type == "int") return ReadInt(value);
    if (type == "float") return ReadFloat(value);
    return std::nullopt;
}

// Looking up members before the is_object test is fine, because find returns end() for a value
// that is not an object. `error` must not be null; it is filled whenever nothing is returned.
std::optional<PreferenceStore::Value> ReadEntry(const Json& entry, std::string* error) {
    auto type = entry.find("type");
    auto value = entry.find("value");
    if (!entry.is_object() || type == entry.end() || !type->is_string() || value == entry.end()) {
        *error = "expected an object with \"type\" and \"value\"";
        return std::nullopt;
    }
    const std::string& name = type->get_ref<const std::string&>();
    if (name != "string" && name != "int" && name != "float") {
        *error = fmt::format("unknown type \"{}\"", name);
        return std::nullopt;
    }
    std::optional<PreferenceStore::Value> result = ReadValue(name, *value);
    if (!result) *error = fmt::format("\"value\" is not a valid {}", name);
    return result;
}

// "prefs.json.corrupt-<UTC time>", with a counter if that name is taken.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    // The stamp has a resolution of one second, so two files set aside within the same second need
    // the counter below.
    std::string base = file.string() + ".corrupt-" + stamp;
    std::filesystem::path aside = base;
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link also counts as a taken name. The
    // first clash gives the suffix "-2", the next "-3".
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, ec)); ++n)
        aside = base + "-" + std::to_string(n);
    return aside;
}

// Renames an unusable store file out of the way, keeping it for inspection: the name it now has,
// or nothing with the reason in *error.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string* error) {
    std::filesystem::path aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        *error = fmt::format("cannot be moved to {}: {}", aside.string(), ec.message());
        return std::nullopt;
    }
    return aside;
}

// Copies the store file to the previous generation's place before a write replaces it, when it
// is a whole store document; a damaged file never pushes out the good copy.
void KeepPreviousGeneration(const std::filesystem::path& file, const std::filesystem::path& previous) {
    std::string error;
    std::optional<std::string> text = ReadWholeFile(file, &error);
    std::vector<PreferenceStore::BadEntry> bad;
    // One unusable entry is enough to skip the copy. A first save has no file to read yet and
    // stops here as well.
    if (!text || !PreferenceStore::Parse(*text, &error, &bad) || !bad.empty()) return;
    WriteFileAtomically(previous, *text, &error);  // without it, the older copy stays
}

}  // namespace

PreferenceStore::PreferenceStore() = default;
PreferenceStore::~PreferenceStore() = default;  // the writer finishes the write that waits
PreferenceStore::PreferenceStore(PreferenceStore&&) noexcept = default;
PreferenceStore& PreferenceStore::operator=(PreferenceStore&&) noexcept = default;

// Returns false only when the save folder cannot be used. True does not mean that the file was
// loaded: the store may have started from the previous generation or from defaults, and may be
// barred from writing.
bool PreferenceStore::Open(const std::filesystem::path& saveDir) {
    // A write still in progress must finish before the file is read, or the store could load the
    // older content.
    if (writer_) writer_->Wait();
    file_.clear();
    entries_.clear();
    dirty_ = false;
    saveProblem_.clear();
    neverWrite_ = false;
    std::error_code ec;
    if (!CreatePrivateDirectories(saveDir, ec)) {
        saveProblem_ = fmt::format("cannot use the save folder {}: {}", saveDir.string(),
                                   ec ? ec.message() : "not a directory");
        Log::Warning("PreferenceStore: {}; progress is kept in memory only", saveProblem_);
        return false;
    }
    std::filesystem::path file = saveDir / kFileName;
    // Set before anything is loaded, because PreviousPath builds on it and an empty path means
    // memory only.
    file_ = file;
    // With no store file the run starts empty and clean, without consulting the previous
    // generation. A dangling link is not "not found", so it goes on to the read below.
    if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return true;

    std::string error;
    std::optional<std::string> text = ReadWholeFile(file, &error);
    if (!text) {
        // A file that cannot be read may still hold good progress, so this run must never replace
        // it.
        neverWrite_ = true;
        saveProblem_ = fmt::format("{} could not be read ({}), so it is not written over", file.string(), error);
        // LoadPreviousGeneration does more than supply text for the message: it also fills the
        // entries. Dropping this argument would start the run empty.
        Log::Warning("PreferenceStore: {}; this run starts from {} and keeps its progress in memory only",
                     saveProblem_, LoadPreviousGeneration());
        return true;
    }
    std::vector<BadEntry> bad;
    // Nothing comes back only when the document as a whole is unusable; single bad entries land in
    // `bad` and the others survive.
    std::optional<Entries> entries = Parse(*text, &error, &bad);
    if (!entries) {
        std::string moveError;
        std::optional<std::filesystem::path> aside = MoveAside(file, &moveError);
        if (!aside) {
            // The unusable file still sits under the store's name, and writing would destroy the
            // only copy.
            neverWrite_ = true;
            saveProblem_ = fmt::format("{} is unusable and could not be moved aside", file.string());
            Log::Error("PreferenceStore: {} is unusable ({}) and {}; this run starts from {}", file.string(), error,
                       moveError, LoadPreviousGeneration());
            return true;
        }
        Log::Warning("PreferenceStore: {} is unusable ({}); moved it to {} and starting from {}", file.string(), error,
                     aside->string(), LoadPreviousGeneration());
        dirty_ = true;  // so that the next flush writes a fresh file
        return true;
    }
    entries_ = std::move(*entries);
    // The store is not marked dirty here, so the file stays as it is until a later change is
    // saved; that write leaves the bad entries out.
    if (!bad.empty()) ReportBadEntries(bad);
    return true;
}

// Loads the previous generation of the store file, when it is a store document; says what the
// run starts from, for the one warning about the unusable file.
std::string PreferenceStore::LoadPreviousGeneration() {
    std::filesystem::path previous = PreviousPath();
    std::string error;
    std::vector<BadEntry> bad;
    std::optional<std::string> text = ReadWholeFile(previous, &error);
    // Bad entries in the older copy are tolerated and not reported; the readable ones are used.
    std::optional<Entries> entries = text ? Parse(*text, &error, &bad) : std::nullopt;
    if (!entries) return "defaults";
    entries_ = std::move(*entries);
    return fmt::format("the previous save, {}", previous.string());
}

std::filesystem::path PreferenceStore::PreviousPath() const {
    std::filesystem::path previous = file_;
    // The suffix is appended to the file name itself; the / operator would make it a child path
    // instead.
    previous += kPreviousSuffix;
    return previous;
}

// Keeps a copy of the original file, then names each entry that starts from its default.
void PreferenceStore::ReportBadEntries(const std::vector<BadEntry>& bad) {
    std::filesystem::path copy = AsideName(file_);
    std::error_code ec;
    // A copy, not a rename, because the file remains the active store. A failed copy does not stop
    // the load; the warnings below mention it.
    std::filesystem::copy_file(file_, copy, ec);
    std::string kept = ec ? fmt::format("no copy of the file could be kept: {}", ec.message())
                          : fmt::format("the original file is kept as {}", copy.string());
    for (const BadEntry& entry : bad)
        Log::Warning("PreferenceStore: entry \"{}\" in {} is unusable ({}); it starts from its default, {}", entry.key,
                     file_.string(), entry.reason, kept);
}

template <typename T> T PreferenceStore::Get(std::string_view key, T def) const {
    auto it = entries_.find(key);
    if (it == entries_.end()) return def;
    // No conversion between types: an entry stored as an int and asked for as a float gives the
    // default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    return Get<std::string>(key, std::string(def));
}
int PreferenceStore::GetInt(std::string_view key, int def) const { return Get<int>(key, def); }
float PreferenceStore::GetFloat(std::string_view key, float def) const { return Get<float>(key, def); }

void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) {
        entries_.emplace(std::string(key), std::move(value));
        // Only a real change marks the store dirty, so setting the same value again causes no
        // write. The comparison includes the type: replacing the int 1 with the float 1.0 is a
        // change.
        dirty_ = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

void PreferenceStore::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity. NaN also differs from itself, so Set would see a change on each
    // call.
    if (!std::isfinite(value)) {
        Log::Error("PreferenceStore: cannot store {} under \"{}\"; kept the old value", value, key);
        return;
    }
    Set(key, value);
}

bool PreferenceStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void PreferenceStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return;
    entries_.erase(it);
    dirty_ = true;
}

void PreferenceStore::DeleteAll() {
    if (entries_.empty()) return;
    entries_.clear();
    dirty_ = true;
}

bool PreferenceStore::Flush() {
    // An earlier background write may have failed. Waiting and collecting first turns that failure
    // back into a dirty store, which is then retried below.
    if (writer_) writer_->Wait();
    CollectWriteOutcome();
    if (!dirty_) return true;
    if (file_.empty() || neverWrite_) return false;  // said once, when the store was opened
    SubmitWrite();
    writer_->Wait();
    CollectWriteOutcome();
    // SubmitWrite cleared the flag, so it is set here only if the write just collected failed.
    return !dirty_;
}

// Does not wait for the write it submits; a failure is noticed at the next call of either flush
// method.
void PreferenceStore::FlushInBackground() {
    CollectWriteOutcome();
    if (dirty_ && !file_.empty() && !neverWrite_) SubmitWrite();
}

// Callers check first that there is a file path and that writing is allowed. The writer is created
// with the first write, so a store that is only read has none.
void PreferenceStore::SubmitWrite() {
    if (!writer_) writer_ = std::make_unique<StoreWriter>();
    // The job holds copies and no pointer to the store, so later changes to the entries, or moving
    // the store, do not affect it. The old file must be copied before it is replaced.
    writer_->Submit([file = file_, previous = PreviousPath(), entries = entries_](std::string* error) {
        KeepPreviousGeneration(file, previous);
        return WriteFileAtomically(file, Serialize(entries), error);
    });
    // Cleared on submission rather than on completion, so a change made while the write runs marks
    // the store dirty again and is not lost.
    dirty_ = false;
}

// Applies the latest finished write: a failure makes the store dirty again, so the next flush
// retries it.
void PreferenceStore::CollectWriteOutcome() {
    std::optional<StoreWriter::Outcome> outcome = writer_ ? writer_->TakeOutcome() : std::nullopt;
    if (!outcome) return;
    if (!outcome->ok) {
        dirty_ = true;
        SaveFailed(std::move(outcome->error));
        return;
    }
    // Reported only after an earlier failure; ordinary successful saves stay silent.
    if (!saveProblem_.empty())
        Log::Warning("PreferenceStore: progress saved to {} again", file_.parent_path().string());
    saveProblem_.clear();
}

void PreferenceStore::SaveFailed(std::string problem) {
    // Only the first of several failures in a row is logged; later ones just update the stored
    // reason until a write succeeds.
    if (saveProblem_.empty())
        Log::Warning("PreferenceStore: cannot save progress in {}: {}; the game goes on with progress kept in memory "
                     "and keeps trying",
                     file_.parent_path().string(), problem);
    saveProblem_ = std::move(problem);
}

// Returns nothing only for a broken document. Entries that cannot be read are left out of the
// result and added to `badEntries`, which may be null when the caller does not need them.
std::optional<PreferenceStore::Entries> PreferenceStore::Parse(std::string_view text, std::string* error,
                                                               std::vector<BadEntry>* badEntries) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {  // syntax errors and number overflow
        *error = e.what();
        return std::nullopt;
    }
    auto entries = root.find("entries");
    if (!root.is_object() || entries == root.end() || !entries->is_object()) {
        *error = "expected an object with an \"entries\" object";
        return std::nullopt;
    }
    Entries result;
    // Collected locally so that only this call's entries are sorted, not what the caller's list
    // already held.
    std::vector<BadEntry> bad;
    for (const auto& item : entries->items()) {
        std::string reason;
        std::optional<Value> value = ReadEntry(item.value(), &reason);
        if (value) result.emplace(item.key(), std::move(*value));
        else bad.push_back({item.key(), std::move(reason)});
    }
    // Named in key order, the order the store keeps and writes its entries in.
    std::sort(bad.begin(), bad.end(), [](const BadEntry& a, const BadEntry& b) { return a.key < b.key; });
    if (badEntries) badEntries->insert(badEntries->end(), bad.begin(), bad.end());
    return result;
}

std::string PreferenceStore::Serialize(const Entries& entries) {
    Json object = Json::object();
    for (const auto& [key, value] : entries) object[key] = std::visit(EntryWriter{}, value);
    Json root = Json::object();
    root["entries"] = std::move(object);
    // With the replace handler, invalid UTF-8 in a string becomes the replacement character; the
    // default handler would throw, and one bad string would stop the whole save.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace engine
