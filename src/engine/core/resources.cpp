/*
 * Maps resource paths to files below the data root, parses them and builds templates and config
 * records from the JSON. Resources::Load resolves a path and calls the loader of the asset type;
 * both loaders here read through ReadJson and give null with an error text on failure. Cached
 * assets sit in one static map and their paths in another keyed by address, so the two have to
 * change together.
 */
#include "engine/core/resources.h"

#include "engine/core/reflection_json.h"

#include <algorithm>

#include <fstream>
#include <sstream>

namespace engine {
namespace {
std::filesystem::path g_dataRoot = DENTIST_DATA_DIR;
std::filesystem::path g_artRoot = DENTIST_ART_DIR;
}  // namespace

// Cache keys hold the asset type and the relative path but no root, so without the clearing a
// later Load could return an asset read below the old root.
void Resources::SetRoots(std::filesystem::path dataRoot, std::filesystem::path artRoot) {
    g_dataRoot = std::move(dataRoot);
    g_artRoot = std::move(artRoot);
    ClearCache();
}

const std::filesystem::path& Resources::dataRoot() { return g_dataRoot; }
const std::filesystem::path& Resources::artRoot() { return g_artRoot; }

// Checks the path part by part: "Characters/Bear" passes after two rounds, while "a//b" fails on
// the empty part between its slashes.
bool Resources::IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        std::string_view part = path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part.empty() || part == "." || part == "..") return false;
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would otherwise be
        // negative and count as a control character.
        for (char c : part)
            if (c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view folder, std::string_view path,
                                                        std::string_view extension) {
    if (!IsSafePath(path)) return std::nullopt;
    return g_dataRoot / folder / (std::string(path) + std::string(extension));
}

// For {"a":["]"]} the result is 2, since the bracket inside the string is not counted. A stray
// closing bracket leaves the unsigned depth at 0.
std::size_t JsonDepth(std::string_view text) {
    std::size_t depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so an escaped quote does not end the string.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::optional<Json> Resources::ReadJson(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string();
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    // Measured on the raw text, so a file that is too deep is turned away before any nested value
    // is built; depth 512 still passes.
    if (JsonDepth(text) > kMaxJsonDepth) {
        error = fmt::format("{}: nested deeper than {} levels", file.string(), kMaxJsonDepth);
        return std::nullopt;
    }
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "malformed JSON in " + file.string();
        return std::nullopt;
    }
    return j;
}

// An asset that someone still holds after ClearCache has an empty path too.
std::string Resources::PathOf(const void* asset) {
    auto it = Paths().find(asset);
    return it == Paths().end() ? std::string() : it->second;
}

void Resources::ClearCache() {
    Cache().clear();
    Paths().clear();
}

std::size_t Resources::ReleaseUnused() {
    std::size_t released = 0;
    for (auto it = Cache().begin(); it != Cache().end();) {
        // A count of 1 is the cache's own reference. The path entry goes first, while the address
        // can still be read; left behind, it could name a later asset allocated at the same
        // address.
        if (it->second.releasedWhenUnused && it->second.asset.use_count() == 1) {
            Paths().erase(it->second.asset.get());
            it = Cache().erase(it);
            ++released;
        } else {
            ++it;
        }
    }
    return released;
}

std::map<Resources::Key, Resources::Cached>& Resources::Cache() {
    static std::map<Key, Cached> cache;
    return cache;
}

std::map<const void*, std::string>& Resources::Paths() {
    static std::map<const void*, std::string> paths;
    return paths;
}

std::shared_ptr<Template> AssetTraits<Template>::Load(const std::filesystem::path& file, std::string& error) {
    auto j = Resources::ReadJson(file, error);
    if (!j) return nullptr;
    if (!j->is_object() || !j->contains("object") || !(*j)["object"].is_object()) {
        error = file.string() + ": a template holds one \"object\"";
        return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->file = file.string();
    t->object = std::make_shared<const Json>(std::move((*j)["object"]));
    return t;
}

std::shared_ptr<void> LoadRecordFile(const std::filesystem::path& file, std::string& error, const TypeInfo& type,
                                     std::shared_ptr<void> record) {
    auto j = Resources::ReadJson(file, error);
    if (!j) return nullptr;
    // A generated file names its generator; that member is no field of the record.
    if (j->is_object()) j->erase(std::string(kGeneratedByMember));
    StandaloneReadContext ctx;
    ctx.location.file = file.string();
    ReadFields(type, record.get(), *j, ctx);
    // Fixups can report errors as well, so they run before the count decides whether the record is
    // handed out.
    ctx.RunDeferred();
    if (ctx.ErrorCount() > 0) error = fmt::format("{} problem(s) in {}", ctx.ErrorCount(), file.string());
    return ctx.ErrorCount() > 0 ? nullptr : record;
}

}  // namespace engine
