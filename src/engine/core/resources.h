#pragma once
// Resources: assets loaded by path below the data root, cached after the first load.
// A path is relative ("Characters/Bear"), uses '/', and may not leave its root.
//   config assets   data/config/<path>.json      Resources::Load<Record>(path)
//   templates       data/templates/<path>.json   Resources::Load<Template>(path)
// Other asset kinds (sprites, clips, animations) plug in by specialising AssetTraits; a kind whose
// traits say `static constexpr bool releasedWhenUnused = true` (pictures) leaves the cache at
// ReleaseUnused once nothing else holds it.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/json_fwd.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {

// An object template: a stored object tree, instantiated by the scene loader.
struct Template {
    std::string file;
    std::shared_ptr<const Json> object;
};

// How an asset type is found and loaded. Default: a config record read from data/config.
template <typename T>
struct AssetTraits {
    static constexpr const char* folder = "config";
    static constexpr const char* extension = ".json";
    static std::shared_ptr<T> Load(const std::filesystem::path& file, std::string& error);
};

template <typename T, typename = void>
struct ReleasedWhenUnused : std::false_type {};
template <typename T>
struct ReleasedWhenUnused<T, std::void_t<decltype(AssetTraits<T>::releasedWhenUnused)>>
    : std::bool_constant<AssetTraits<T>::releasedWhenUnused> {};

// The deepest nesting of arrays and objects a data file may have.
inline constexpr std::size_t kMaxJsonDepth = 512;
// How deeply the arrays and objects of a JSON text nest (a scan of its brackets outside strings).
std::size_t JsonDepth(std::string_view text);

class Resources {
public:
    static void SetRoots(std::filesystem::path dataRoot, std::filesystem::path artRoot);
    static const std::filesystem::path& dataRoot();
    static const std::filesystem::path& artRoot();

    // The file for a resource path below root/folder, or nothing when the path is not acceptable.
    static std::optional<std::filesystem::path> Resolve(std::string_view folder, std::string_view path,
                                                        std::string_view extension);
    static bool IsSafePath(std::string_view path);
    // Reads and parses a JSON file; nothing (with an error text) when missing, malformed or nested
    // deeper than kMaxJsonDepth (deeper values would exhaust the stack of code that walks them).
    static std::optional<Json> ReadJson(const std::filesystem::path& file, std::string& error);

    // Loads (or returns the cached) asset; null with one error line when missing or malformed.
    template <typename T>
    static std::shared_ptr<T> Load(std::string_view path) {
        auto key = std::make_pair(std::type_index(typeid(T)), std::string(path));
        auto& cache = Cache();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<T>(it->second.asset);
        auto file = Resolve(AssetTraits<T>::folder, path, AssetTraits<T>::extension);
        std::string error;
        std::shared_ptr<T> asset;
        if (!file) error = "invalid resource path";
        else asset = AssetTraits<T>::Load(*file, error);
        if (!asset) {
            Log::Error("Resource '{}' ({}): {}", path, AssetTraits<T>::folder, error);
            return nullptr;
        }
        cache[key] = {asset, ReleasedWhenUnused<T>::value};
        Paths()[asset.get()] = std::string(path);
        return asset;
    }
    // The path an asset was loaded from (empty for assets made in memory).
    static std::string PathOf(const void* asset);
    static void ClearCache();
    // Drops the cached assets of kinds released when unused that nothing outside the cache holds
    // (the scene manager calls it once a scene is gone); how many went.
    static std::size_t ReleaseUnused();

private:
    using Key = std::pair<std::type_index, std::string>;
    struct Cached {
        std::shared_ptr<void> asset;
        bool releasedWhenUnused = false;
    };
    static std::map<Key, Cached>& Cache();
    static std::map<const void*, std::string>& Paths();
};

template <> struct AssetTraits<Template> {
    static constexpr const char* folder = "templates";
    static constexpr const char* extension = ".json";
    static std::shared_ptr<Template> Load(const std::filesystem::path& file, std::string& error);
};

// The top-level member of a generated data file that names the script writing it (tools/).
inline constexpr const char* kGeneratedByMember = "generatedBy";

// Config records: read into `record` (a fresh record of `type`) with the record's reflection; a
// "generatedBy" member at the top is skipped. Null when the file is missing or has problems.
std::shared_ptr<void> LoadRecordFile(const std::filesystem::path& file, std::string& error, const TypeInfo& type,
                                     std::shared_ptr<void> record);

template <typename T>
std::shared_ptr<T> AssetTraits<T>::Load(const std::filesystem::path& file, std::string& error) {
    return std::static_pointer_cast<T>(LoadRecordFile(file, error, RecordType<T>(), std::make_shared<T>()));
}

// Asset fields in data are spelled as their resource path.
template <typename T>
struct ValueTraits<std::shared_ptr<T>> {
    static ValueType Describe() {
        ValueType t(ValueKind::Asset);
        t.asset.load = [](void* v, const std::string& path) {
            auto& asset = *static_cast<std::shared_ptr<T>*>(v);
            asset = Resources::Load<T>(path);
            return asset != nullptr;
        };
        t.asset.get = [](const void* v) -> const void* { return static_cast<const std::shared_ptr<T>*>(v)->get(); };
        t.asset.clear = [](void* v) { *static_cast<std::shared_ptr<T>*>(v) = nullptr; };
        return t;
    }
};

}  // namespace engine
