/*
 * Loads one table of texts and voice clips per language from JSON files and looks terms up in
 * them. Init gathers the files, and LoadFile turns each into a Locale that enters the map only
 * after its checks have passed, so a rejected file leaves no trace. Lookups go through Find, which
 * gives null for a code that is not loaded; with nothing loaded they fall back to the term or an
 * empty string. SetLanguage changes the current code later, and it alone calls the remember
 * callback and raises the event.
 */
#include "engine/services/localization.h"

#include <cctype>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <system_error>
#include <utility>

#include "engine/core/json_fwd.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Copies a JSON object of strings into `table`; false (with the reason) if it is anything else.
bool ReadTable(const Json& object, const char* member, std::map<std::string, std::string, std::less<>>& table,
               std::string& error) {
    // Needed before the loop: items() also walks arrays, so a list of strings would otherwise load
    // under the keys "0", "1" and so on.
    if (!object.is_object()) {
        error = fmt::format("\"{}\" is not an object", member);
        return false;
    }
    std::optional<std::string> bad;  // the first in term order, the table's own order
    // The scan goes on past a bad entry, so the one reported does not depend on iteration order:
    // with "B" and "A" both bad, "A" is named. The table may be partly filled on failure, and the
    // caller must drop it.
    for (const auto& [term, value] : object.items()) {
        if (value.is_string()) table.emplace(term, value.get<std::string>());
        else if (!bad || term < *bad) bad = term;
    }
    if (bad) error = fmt::format("\"{}\" entry \"{}\" is not a string", member, *bad);
    return !bad;
}

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `in`, so it comes back as an empty string
    // and is turned down later as invalid JSON.
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(text).str();
}

}  // namespace

void Localization::Init(const std::filesystem::path& dataRoot, const std::string& initialCode,
                        RememberFn onRemember, const std::string& unsavedCode) {
    locales_.clear();
    current_.clear();
    onRemember_ = std::move(onRemember);

    const std::filesystem::path folder = dataRoot / "locales";
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // The error_code overloads keep a missing folder from throwing. An error ends the walk, but
    // the files gathered before it are still loaded.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) Log::Error("Locale folder {} cannot be read: {}", folder.string(), ec.message());
    // Directory order is unspecified. Sorting decides which file wins when two claim the same
    // code: "en.json" loads before "en2.json", and the second is refused.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) LoadFile(file);
    if (!locales_.empty() && !Find(kDefaultLanguage))
        Log::Error("Locale file {} is missing: texts a language lacks show their terms", (folder / "en.json").string());

    // The match is exact, so "EN" does not find "en". An empty code matches nothing, because
    // LoadFile refuses empty codes.
    if (Find(initialCode)) {
        current_ = initialCode;
    } else if (initialCode.empty() && Find(unsavedCode)) {
        current_ = unsavedCode;
    } else {
        // A remembered code that is not loaded skips unsavedCode: "it" with unsavedCode "fr" warns
        // and ends at English even when "fr" is loaded.
        if (!initialCode.empty())
            Log::Warning("Language \"{}\" is not available; using the default language", initialCode);
        if (Find(kDefaultLanguage))
            current_ = kDefaultLanguage;
        else if (!locales_.empty())
            current_ = locales_.begin()->first;
    }
}

void Localization::LoadFile(const std::filesystem::path& file) {
    auto fail = [&](const std::string& reason) { Log::Error("Locale file {}: {}", file.string(), reason); };
    std::optional<std::string> text = ReadFile(file);
    if (!text) return fail("cannot be read");

    Json root;
    try {
        root = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        return fail(fmt::format("not valid JSON ({})", e.what()));
    }
    if (!root.is_object()) return fail("not a JSON object");

    const auto code = root.find("language");
    if (code == root.end() || !code->is_string() || code->get_ref<const std::string&>().empty())
        return fail("no \"language\" code");
    const std::string& language = code->get_ref<const std::string&>();
    // The first file with a code stays; checking here avoids reading the tables of a duplicate.
    if (Find(language)) return fail(fmt::format("language \"{}\" is already loaded", language));

    Locale locale;
    const auto name = root.find("name");
    if (name != root.end() && !name->is_string()) return fail("\"name\" is not a string");
    locale.name = name != root.end() ? name->get<std::string>() : language;

    const auto texts = root.find("texts");
    if (texts == root.end()) return fail("no \"texts\"");
    std::string error;
    // `locale` is still local here, so returning early discards a half-filled table.
    if (!ReadTable(*texts, "texts", locale.texts, error)) return fail(error);
    const auto audio = root.find("audio");
    if (audio != root.end() && !ReadTable(*audio, "audio", locale.audio, error)) return fail(error);

    locales_.emplace(language, std::move(locale));
}

// The pointer stays valid until the next Init clears the map; adding other locales does not move
// it.
const Localization::Locale* Localization::Find(std::string_view code) const {
    auto it = locales_.find(code);
    return it == locales_.end() ? nullptr : &it->second;
}

std::string Localization::CurrentLanguageName() const {
    const Locale* locale = Find(current_);
    return locale ? locale->name : std::string();
}

bool Localization::SetLanguage(const std::string& code) {
    if (!Find(code)) {
        Log::Warning("Language \"{}\" is not available; staying with \"{}\"", code, current_);
        return false;
    }
    if (code == current_) return true;
    // The new code is set before the callback and the event, so a listener that calls Get already
    // receives texts in the new language.
    current_ = code;
    if (onRemember_) onRemember_(current_);
    LanguageChanged.Raise();
    return true;
}

std::string Localization::Get(std::string_view term) const {
    for (std::string_view code : {std::string_view(current_), std::string_view(kDefaultLanguage)}) {
        if (const Locale* locale = Find(code)) {
            auto it = locale->texts.find(term);
            // A text that is present but empty counts as found and stops the fallback.
            if (it != locale->texts.end()) return it->second;
        }
    }
    return std::string(term);
}

std::string Localization::GetAudioPath(std::string_view term) const {
    const Locale* locale = Find(current_);
    if (!locale) return {};
    auto it = locale->audio.find(term);
    return it == locale->audio.end() ? std::string() : it->second;
}

std::vector<LanguageInfo> Localization::Languages() const {
    std::vector<LanguageInfo> languages;
    for (const auto& [code, locale] : locales_) languages.push_back({code, locale.name});
    return languages;
}

std::string Localization::OfferedCodes() const {
    std::string codes;
    for (const auto& [code, locale] : locales_) codes += (codes.empty() ? "" : ", ") + code;
    return codes;
}

std::string Localization::LanguageCodeOf(std::string_view codeOrLocale) {
    // Without a separator the whole input is kept. "de_DE@euro" gives "de", and "C.UTF-8" gives
    // "c", which becomes empty below.
    std::string code(codeOrLocale.substr(0, codeOrLocale.find_first_of("-_.@")));
    // The cast to unsigned char matters: tolower is undefined for negative values, which bytes
    // above 127 can be as plain char.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code == "c" || code == "posix" ? std::string() : code;
}

std::string Localization::SystemLanguage() {
    // The first variable that is set and not empty decides, even if it names no language: LC_ALL=C
    // with LANG=de_DE gives an empty code, not "de".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return LanguageCodeOf(value);
    return {};
}

}  // namespace engine
