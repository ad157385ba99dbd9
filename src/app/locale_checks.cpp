/*
 * Reads the .json files of the locales folder into maps of texts and voice clips per language,
 * then compares each language with English and logs what is missing or broken. CheckLocales drives
 * the run: ReadLocales gathers the languages first, because the comparison needs English at hand,
 * and CheckLanguage then goes through them one at a time. Problems become log lines and do not end
 * the run. The terms of English are returned for later checks, while LinkProblem also works alone
 * on a single text.
 */
#include "app/locale_checks.h"

#include <algorithm>
#include <map>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/services/url_opener.h"

namespace app {
namespace fs = std::filesystem;

namespace {

using engine::Json;

struct LocaleFile {
    fs::path file;
    std::map<std::string, std::string> texts, clips;
};

// A missing member, or one that is no object, gives an empty map. Values that are not strings are
// dropped, so such a term later counts as missing.
std::map<std::string, std::string> StringsOf(const Json& locale, const char* member) {
    std::map<std::string, std::string> out;
    if (auto it = locale.find(member); it != locale.end() && it->is_object())
        for (const auto& [term, value] : it->items())
            if (value.is_string()) out.emplace(term, value.get<std::string>());
    return out;
}

// Unreadable files are reported by the localisation's own loading; they are left out here.
std::map<std::string, LocaleFile> ReadLocales(const fs::path& dir) {
    std::map<std::string, LocaleFile> out;
    std::error_code ec;
    // The error code keeps the iterator from throwing: a folder that cannot be opened simply
    // yields no languages.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().extension() != ".json") continue;
        std::string error;
        auto json = engine::Resources::ReadJson(it->path(), error);
        if (!json || !json->is_object() || !json->contains("language") || !(*json)["language"].is_string()) continue;
        // The key is the language the file declares, not its file name. If two files declare the
        // same one, the file read last stays.
        out[(*json)["language"].get<std::string>()] =
            LocaleFile{it->path(), StringsOf(*json, "texts"), StringsOf(*json, "audio")};
    }
    return out;
}

// Works one way: terms only the other language has are not listed. With English a, b, c and the
// other holding b, the result is 'a', 'c'.
std::string MissingTerms(const std::map<std::string, std::string>& english,
                         const std::map<std::string, std::string>& other) {
    std::string list;
    for (const auto& [term, value] : english)
        if (!other.count(term)) list += (list.empty() ? "'" : ", '") + term + "'";
    return list;
}

void CheckLanguage(const fs::path& dataRoot, const std::string& code, const LocaleFile& locale,
                   const LocaleFile* english) {
    const std::string file = locale.file.string();
    // Comparing addresses keeps English from being checked against itself, which works because
    // both refer to the same map entry.
    if (english && &locale != english) {
        if (std::string missing = MissingTerms(english->texts, locale.texts); !missing.empty())
            engine::Log::Error("{}: texts: {} lacks {}, which English has", file, code, missing);
        if (std::string missing = MissingTerms(english->clips, locale.clips); !missing.empty())
            engine::Log::Error("{}: audio: {} lacks the voice clips {}, which English has", file, code, missing);
    }
    // Clip paths start at the data root, not at the locales folder.
    for (const auto& [term, clip] : locale.clips) {
        std::error_code ec;
        if (!fs::is_regular_file(dataRoot / clip, ec))
            engine::Log::Error("{}: audio: '{}' names {}, which does not exist", file, term, clip);
    }
    for (const auto& [term, text] : locale.texts)
        if (std::string problem = LinkProblem(text, true); !problem.empty())
            engine::Log::Error("{}: texts: '{}': {}", file, term, problem);
}

}  // namespace

std::string LinkProblem(std::string_view text, bool outsideLinks) {
    bool open = false;
    // The search goes on right after this '<', not after its '>', so a stray '<' earlier in the
    // text cannot hide a link tag.
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at + 1)) {
        std::size_t close = text.find('>', at);
        if (close == std::string_view::npos) break;
        std::string_view tag = text.substr(at + 1, close - at - 1);
        if (tag.rfind("link=", 0) == 0) {
            if (open) return "a <link> opens before the one before it is closed";
            open = true;
            std::string_view id = tag.substr(5);
            // Quotes around the ID are optional; the size check keeps a lone quote from being cut
            // twice.
            if (id.size() >= 2 && id.front() == '"' && id.back() == '"') id = id.substr(1, id.size() - 2);
            if (outsideLinks && !engine::UrlOpener::IsAllowed(id))
                return "the link '" + std::string(id) + "' is no https or mailto address, so it would never open";
        } else if (tag == "/link") {
            if (!open) return "a </link> closes no link";
            open = false;
        }
    }
    return open ? "a <link> is never closed" : "";
}

bool IsStoreAddress(std::string_view url) {
    return url.rfind("https://", 0) == 0 && engine::UrlOpener::IsAllowed(url);
}

LocaleTerms CheckLocales(const fs::path& dataRoot) {
    const fs::path dir = dataRoot / "locales";
    std::map<std::string, LocaleFile> locales = ReadLocales(dir);
    auto english = locales.find("en");
    if (english == locales.end())
        engine::Log::Error("{}: missing: English is the language every text falls back to",
                           (dir / "en.json").string());
    LocaleTerms terms;
    for (const auto& [code, locale] : locales) {
        terms.codes.insert(code);
        // Without English the comparison is skipped, but clips and links are still checked.
        CheckLanguage(dataRoot, code, locale, english == locales.end() ? nullptr : &english->second);
    }
    if (english != locales.end()) {
        terms.english = true;
        for (const auto& [term, text] : english->second.texts) terms.texts.insert(term);
        for (const auto& [term, clip] : english->second.clips) terms.clips.insert(term);
    }
    return terms;
}

}  // namespace app
