/*
 * Loads a whole data folder and counts what is wrong with it. ValidateData sets up a scratch
 * engine and an ErrorCounter, loads the project settings, then goes through scenes, templates,
 * remaining JSON files, typed configs, the project's addresses and sprite imports. Some checks
 * return a count, while others only write an error line to the log, which the counter sees because
 * it sits in the log's sink. The counter therefore has to exist before the first check, and a new
 * check that returns nothing must log at error level to be counted.
 */
#include "app/data_validator.h"

#include <algorithm>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/render/sprite.h"
#include "engine/services/localization.h"
#include "engine/services/url_opener.h"
#include "app/locale_checks.h"
#include "app/scene_checks.h"
#include "autoplay/autoplay_settings.h"
#include "office/character_config.h"
#include "office/level_operations_config.h"
#include "office/levels_config.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"
#include "shell/ui_privacy_policy_screen.h"
#include "sound/audio_info.h"
#include "sound/localized_clip.h"
#include "sound/sound_mix.h"

namespace app {
namespace fs = std::filesystem;

namespace {
// Sorted, so the reports come out in the same order each time. A missing folder gives an empty
// list, and the caller's loop then does nothing. Only the last extension is compared:
// "a.import.json" matches ".json".
std::vector<fs::path> FilesUnder(const fs::path& dir, const std::string& extension) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return out;
    for (auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == extension) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Counts the error lines written while it lives (and lets them through): a problem that some
// check only prints is still counted.
class ErrorCounter {
public:
    // SetSink hands back the sink it replaces, which is kept for passing lines on and for the
    // destructor to restore. The new sink holds this object's address, so the object must stay in
    // place until then.
    ErrorCounter() {
        previous_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) ++errors_;
            if (previous_)
                previous_(level, line);
            else
                engine::Log::WriteToStderr(level, line);
        });
    }
    ~ErrorCounter() { engine::Log::SetSink(std::move(previous_)); }
    std::size_t errors() const { return errors_; }

private:
    engine::Log::Sink previous_;
    std::size_t errors_ = 0;
};

// A null result means the asset did not load. The callers below then skip their further checks
// without adding a line of their own.
template <typename Record>
std::shared_ptr<Record> LoadTyped(const std::string& path) {
    return engine::Resources::Load<Record>(path);
}

// The name that the resource loader takes: the path relative to the folder, without extension and
// with forward slashes. With dir "config", the file "config/Levels/A.json" becomes "Levels/A".
std::string AssetName(const fs::path& dir, const fs::path& file) {
    return fs::relative(file, dir).replace_extension().generic_string();
}

// Every voice line the mix speaks has its clip in every language.
void ValidateVoiceLines(const sound::SoundMix& mix, engine::Localization& locales, const std::string& file) {
    for (const engine::LanguageInfo& language : locales.Languages()) {
        // The lookups below take only the term and answer for the current language, so the
        // language has to be switched before them.
        locales.SetLanguage(language.code);
        for (sound::VoiceLine line : sound::kVoiceLines) {
            const std::string& term = mix.lines.Term(line);
            // A line without a term is one the mix leaves unspoken, which is allowed.
            if (term.empty()) continue;
            if (locales.GetAudioPath(term).empty())
                engine::Log::Error("{}: lines: '{}' has no voice in language '{}'", file, term, language.code);
            else if (!sound::LocalizedClip(locales, term))
                engine::Log::Error("{}: lines: '{}' in language '{}' names a clip that does not load", file, term, language.code);
        }
    }
}

// The typed config assets: each parses as its record, and what a level needs is there.
void ValidateConfigs(const fs::path& dataRoot, const engine::ProjectSettings& project) {
    const fs::path config = dataRoot / "config";

    for (const fs::path& f : FilesUnder(config / "Levels", ".json")) {
        std::string name = AssetName(config, f);
        auto level = LoadTyped<office::LevelOperationsConfig>(name);
        if (!level) continue;
        if (level->operations.empty()) engine::Log::Error("{}: operations: a level needs at least one operation", f.string());
        if (level->operations.size() > office::LevelOperationsConfig::kMaxOperations)
            engine::Log::Error("{}: operations: {} operations, more than the {} a level may have", f.string(),
                               level->operations.size(), office::LevelOperationsConfig::kMaxOperations);
        // An operation whose text is merely its own number, such as "99" for 99, has no name and
        // so counts as unknown.
        for (office::EToothOperation op : level->operations)
            if (office::ToString(op) == std::to_string(static_cast<int>(op)))
                engine::Log::Error("{}: operations: {} is no operation kind", f.string(), static_cast<int>(op));
    }
    for (const fs::path& f : FilesUnder(config / "Characters", ".json"))
        if (auto character = LoadTyped<office::CharacterConfig>(AssetName(config, f)); character && !character->Character())
            engine::Log::Error("{}: character: template '{}' does not load", f.string(), character->character);

    if (auto levels = LoadTyped<office::LevelsConfig>("LevelsConfig")) {
        const std::string file = (config / "LevelsConfig.json").string();
        if (levels->characters.empty()) engine::Log::Error("{}: characters: no characters", file);
        // Only the file's existence is tested here; its content was checked by the loop over
        // Characters above.
        for (const auto& pair : levels->characters)
            if (!fs::is_regular_file(config / "Characters" / (pair.value + ".json")))
                engine::Log::Error("{}: characters: '{}' names Characters/{}, which does not exist", file, pair.key, pair.value);
        if (levels->regularLevels.empty()) engine::Log::Error("{}: regularLevels: no levels", file);
        // The tutorial and random lists may be empty, unlike the regular one, but a name in any of
        // the three must have its file.
        for (const auto* list : {&levels->tutorialLevels, &levels->regularLevels, &levels->randomLevels})
            for (const std::string& name : *list)
                if (!fs::is_regular_file(config / "Levels" / (name + ".json")))
                    engine::Log::Error("{}: level '{}' has no file Levels/{}.json", file, name, name);
    }
    if (auto settings = LoadTyped<shell::GameSettings>("GameSettings")) {
        // The range check changes values, so it works on a copy, and the scene names below are
        // read as the file gave them. The copy is then dropped: only error lines written during
        // the call can affect the result.
        shell::GameSettings checked = *settings;
        checked.ReplaceValuesOutOfRange();
        // Both names must match an entry of the build list exactly; a scene file that exists but
        // is not listed is still an error.
        for (const std::string* scene : {&settings->RECEPTION_SCENE_NAME, &settings->DENTIST_OFFICE_SCENE})
            if (std::find(project.buildScenes.begin(), project.buildScenes.end(), *scene) == project.buildScenes.end())
                engine::Log::Error("{}: scene '{}' is not in the build list of project.json", (config / "GameSettings.json").string(),
                        *scene);
    }
    const fs::path privacy = dataRoot / "templates" / (std::string(shell::UiPrivacyPolicyScreen::kTemplate) + ".json");
    if (!fs::is_regular_file(privacy))
        engine::Log::Error("{}: missing: the game cannot ask for consent without it and stays in its start scene",
                           privacy.string());
    // Nothing here needs the record itself; it is loaded so that a problem found while reading it
    // reaches the log.
    LoadTyped<autoplay::AutoplaySettings>("Autoplay");
    if (auto access = LoadTyped<shell::AccessibilityTuning>("Accessibility")) {
        shell::AccessibilityTuning checked = *access;
        checked.ReplaceValuesOutOfRange();
    }
    LoadTyped<sound::AudioInfo>("AudioInfo");
    auto mix = LoadTyped<sound::SoundMix>("SoundMix");

    engine::Localization locales;  // each bad locale file is an error line
    locales.Init(dataRoot);
    // Runs after Init, which fills in the languages to go through, and only when the mix has
    // loaded, since its terms are what gets checked.
    if (mix) ValidateVoiceLines(*mix, locales, (config / "SoundMix.json").string());
}

// The project's outside addresses open through the URL opener (its reference resolution is
// checked as it loads).
void ValidateProject(const fs::path& dataRoot, const engine::ProjectSettings& project) {
    const std::string file = (dataRoot / "project.json").string();
    if (!IsStoreAddress(project.storeUrl))
        engine::Log::Error("{}: storeUrl: '{}' is no https address, so the store page would never open", file,
                           project.storeUrl);
    // The opener judges complete links, so the address is tested with its "mailto:" prefix.
    const std::string mail = "mailto:" + project.supportMail;
    if (!engine::UrlOpener::IsAllowed(mail))
        engine::Log::Error("{}: supportMail: '{}' is no mail address the game can open", file, project.supportMail);
}

// A sprite's import record with a pixels-per-unit near zero would make it endlessly large.
void ValidateSpriteImports(const fs::path& dataRoot) {
    for (const fs::path& f : FilesUnder(dataRoot / "art", ".json")) {
        // FilesUnder matched only the final ".json", so the file name has to tell import records
        // from other JSON under art.
        if (f.filename().string().find(".import.json") == std::string::npos) continue;
        std::string error;
        auto record = engine::Resources::ReadJson(f, error);
        // A file that does not parse was already counted by the general JSON pass in ValidateData,
        // and a record without pixelsPerUnit has nothing to check.
        if (!record || !record->is_object() || !record->contains("pixelsPerUnit")) continue;
        const auto& ppu = (*record)["pixelsPerUnit"];
        // The type is tested first because get<double>() throws on a value that is not a number.
        if (!ppu.is_number() || !(ppu.get<double>() >= engine::Sprite::kMinPixelsPerUnit))
            engine::Log::Error("{}: pixelsPerUnit: {} is not a number of at least {}", f.string(), ppu.dump(),
                               engine::Sprite::kMinPixelsPerUnit);
    }
}

}  // namespace

std::size_t ValidateData(const fs::path& dataRoot) {
    engine::Engine engine;  // a scratch engine: nothing is activated, no hook runs
    ErrorCounter errorLines;
    // Holds what the checks return or count themselves. Many of these problems are error lines
    // too, so adding the two totals would count them twice: with 2 here and 5 lines logged, the
    // result is 5.
    std::size_t problems = 0;
    engine::ProjectSettings project;
    if (!project.Load(dataRoot.string())) ++problems;
    // Not added to problems; the error line alone makes it count.
    if (project.buildScenes.empty()) engine::Log::Error("project.json: the build list is empty");
    for (const std::string& scene : project.buildScenes)
        if (!fs::exists(dataRoot / "scenes" / (scene + ".json"))) {
            engine::Log::Error("project.json: build scene '{}' has no file in scenes/", scene);
            ++problems;
        }
    // Gathered once before the scenes and templates, whose content checks both use these terms.
    const LocaleTerms terms = CheckLocales(dataRoot);
    for (const fs::path& f : FilesUnder(dataRoot / "scenes", ".json")) {
        problems += engine::SceneLoader::Validate(f, false);
        CheckSceneContents(f, false, terms);
    }
    for (const fs::path& f : FilesUnder(dataRoot / "templates", ".json")) {
        problems += engine::SceneLoader::Validate(f, true);
        CheckSceneContents(f, true, terms);
    }
    // Every other JSON file must at least parse; the typed ones are read as their records.
    for (const fs::path& f : FilesUnder(dataRoot, ".json")) {
        auto rel = fs::relative(f, dataRoot).string();
        // rfind with position 0 tests for a prefix: "scenes/a.json" is skipped, as the loops above
        // have validated it, while "config/a.json" goes on to be parsed.
        if (rel.rfind("scenes/", 0) == 0 || rel.rfind("templates/", 0) == 0) continue;
        std::string error;
        if (!engine::Resources::ReadJson(f, error)) {
            engine::Log::Error("{}", error);
            ++problems;
        }
    }
    ValidateConfigs(dataRoot, project);
    ValidateProject(dataRoot, project);
    ValidateSpriteImports(dataRoot);
    // Each problem is an error line; the larger count covers checks that only print.
    return std::max(problems, errorLines.errors());
}

}  // namespace app
