/*
 * Builds the services of a run from its options and ties them to the engine. Create picks the
 * sound output, settles the language, starts analytics and, for a headless run, swaps in a URL
 * launcher that only logs. Attach then gives the engine references to the members, a raw pointer
 * to the output and a frame callback holding this object. The object must therefore stay alive for
 * as long as the engine does.
 */
#include "app/game_services.h"

#include "engine/audio/audio_module.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/platform/headless/wav_recorder_output.h"
#include "engine/platform/sdl/sdl_audio_output.h"
#include "engine/services/preference_store.h"
#include "engine/services/url_opener.h"

namespace app {
namespace {
constexpr const char* kLanguageKey = "language";
}

std::unique_ptr<GameServices> GameServices::Create(const ServiceOptions& options, const std::string& dataRoot,
                                                   const std::string& saveDir, engine::PreferenceStore& store,
                                                   std::string& error) {
    std::unique_ptr<GameServices> s(new GameServices());
    s->options_ = options;
    // A recording file wins over the other choices, even in a headless run. Headless without one
    // leaves output_ null, and an ordinary run gets the SDL device.
    if (!options.audioOut.empty()) {
        std::string why;
        s->output_ = engine::WavRecorderOutput::Open(options.audioOut, &why);
        if (!s->output_) {
            error = why;
            return nullptr;
        }
    } else if (!options.headless) {
        s->output_ = std::make_unique<engine::SdlAudioOutput>();
    }

    // With no choice saved, the system's language when the game has it; --lang overrides both.
    s->localization_.Init(
        dataRoot, store.GetString(kLanguageKey, ""),
        [&store](const std::string& code) { store.SetString(kLanguageKey, code); },
        options.systemLanguage.empty() ? engine::Localization::SystemLanguage() : options.systemLanguage);
    // The option is first turned into a language code and then checked against what the game
    // offers. An unknown language is only a warning: the one that Init chose stays.
    if (!options.language.empty()) {
        std::string code = engine::Localization::LanguageCodeOf(options.language);
        if (s->localization_.Offers(code))
            s->localization_.SetLanguage(code);
        else
            engine::Log::Warning("--lang {}: no such language; the game offers {}", options.language,
                                 s->localization_.OfferedCodes());
    }
    s->analytics_.Init(engine::ProjectSettings::Current().applicationId, saveDir);

    if (options.headless)  // tests and CI: an outside link is written in the log, nothing is started
        s->savedLauncher_ = engine::UrlOpener::SetLauncher([](const std::vector<std::string>& args) {
            engine::Log::Info("Outside link (headless, not opened): {}", args.empty() ? "" : args.back());
            return true;
        });
    return s;
}

GameServices::~GameServices() {
    if (options_.headless) engine::UrlOpener::SetLauncher(std::move(savedLauncher_));
}

void GameServices::Attach(engine::Engine& engine) {
    engine.services().Provide(localization_);
    engine.services().Provide(analytics_);
    engine.services().Provide(haptics_);
    engine.services().Provide(*ping_);
    auto& audio = engine.Module<engine::AudioModule>();
    audio.SetOutput(output_.get());
    // Muting sets only the gain to zero; the output stays attached.
    if (options_.mute) audio.mixer().SetMasterGain(0.0f);
    engine.AddSystem(engine::EnginePhase::EndOfFrame, [this] { analytics_.Update(); });
}

}  // namespace app
