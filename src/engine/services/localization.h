#pragma once
// Localisation: the game's texts and voice clips per language, and the current language.
//
// Every locales/*.json under the data root is one language:
//   {"language": "en", "name": "English",
//    "texts": {"TERM": "text", ...},
//    "audio": {"TERM": "audio/voice/en/clip.wav", ...}}
// "name" (the language's own name; the code when absent) and "audio" may be left out. Clip paths
// are relative to the data root, as the resources take them.
//
// A text missing in the current language falls back to English, then to the term itself, so a
// missing translation shows something readable. Voice clips never fall back: a term without a
// clip in the current language has none. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace engine {

struct LanguageInfo {
    std::string code;  // "en"
    std::string name;  // "English"

    bool operator==(const LanguageInfo&) const = default;
};

class Localization {
public:
    static constexpr const char* kDefaultLanguage = "en";
    // Told the new code whenever the player's choice changes, so the caller can keep it.
    using RememberFn = std::function<void(const std::string& code)>;

    // Loads every locale file under dataRoot/locales (replacing what an earlier Init loaded). A
    // missing folder, or a file that cannot be read, is not JSON, lacks a language code or texts,
    // holds a non-string text or clip, or repeats a code already loaded, is one error line naming
    // it; the other files load all the same. The current language becomes initialCode when that
    // is loaded, else English, else the first loaded code; a remembered code that is no longer
    // offered is a warning. With no initialCode, `unsavedCode` (the system's language, say) is
    // taken when it is loaded, silently otherwise. Init neither remembers nor raises LanguageChanged.
    void Init(const std::filesystem::path& dataRoot, const std::string& initialCode = {},
              RememberFn onRemember = {}, const std::string& unsavedCode = {});

    // The current language's code; empty when nothing loaded.
    const std::string& CurrentLanguage() const { return current_; }
    // The current language's own name ("Deutsch").
    std::string CurrentLanguageName() const;
    // Makes a loaded language current: remembers it and raises LanguageChanged, once per real
    // change (choosing the current language again does neither). An unknown code is a warning
    // and changes nothing. Returns whether `code` is the current language afterwards.
    bool SetLanguage(const std::string& code);

    // The term's text in the current language (see the fallback above).
    std::string Get(std::string_view term) const;
    // The term's voice clip in the current language, relative to the data root; empty when none.
    std::string GetAudioPath(std::string_view term) const;
    // The loaded languages, by code.
    std::vector<LanguageInfo> Languages() const;
    // Whether `code` is one of the loaded languages.
    bool Offers(std::string_view code) const { return Find(code) != nullptr; }
    // Their codes, comma separated ("de, en, es, fr"), for messages.
    std::string OfferedCodes() const;

    // The language part of a code or locale name, lower case: "es-ES", "ES", "es_ES.UTF-8" -> "es";
    // empty for "C" and "POSIX".
    static std::string LanguageCodeOf(std::string_view codeOrLocale);
    // The language of the system's locale (LC_ALL, LC_MESSAGES, LANG); empty when none is set.
    static std::string SystemLanguage();

    Event<> LanguageChanged;

private:
    using Table = std::map<std::string, std::string, std::less<>>;
    struct Locale {
        std::string name;
        Table texts;
        Table audio;
    };

    void LoadFile(const std::filesystem::path& file);
    const Locale* Find(std::string_view code) const;

    std::map<std::string, Locale, std::less<>> locales_;  // by code
    std::string current_;
    RememberFn onRemember_;
};

}  // namespace engine
