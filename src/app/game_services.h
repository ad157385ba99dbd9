#pragma once
// The services a run of the game uses beside the engine: localisation, analytics, haptics, the
// platform's ping and the sound output (device, recording or nothing), set up from the command
// line.
#include <memory>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/engine.h"
#include "engine/services/analytics.h"
#include "engine/services/haptics.h"
#include "engine/services/localization.h"
#include "engine/services/ping.h"
#include "engine/services/preference_store.h"
#include "engine/services/url_opener.h"

namespace app {

struct ServiceOptions {
    bool headless = false;
    bool mute = false;       // sound off for this run only
    std::string audioOut;    // record the mix to this WAV file
    std::string language;    // language code for this run (remembered like a choice in the game)
    std::string systemLanguage;  // the system's language as the game sees it; empty: the real one
};

class GameServices {
public:
    // Nothing (with a reason) when the recording file cannot be written. The language is kept in
    // `store`, which outlives the services.
    static std::unique_ptr<GameServices> Create(const ServiceOptions& options, const std::string& dataRoot,
                                                const std::string& saveDir, engine::PreferenceStore& store,
                                                std::string& error);
    ~GameServices();
    // Hooks the services into the engine's frame and provides them to its service table. The
    // engine goes first (GameSession::Shutdown), its table with it.
    void Attach(engine::Engine& engine);
    // The language the run starts in.
    const std::string& language() const { return localization_.CurrentLanguage(); }

private:
    GameServices() = default;
    ServiceOptions options_;
    engine::Localization localization_;
    engine::Analytics analytics_;
    engine::Haptics haptics_;
    std::unique_ptr<engine::IPingFacility> ping_ = engine::MakePingFacility();
    std::unique_ptr<engine::AudioOutput> output_;
    engine::UrlOpener::Launcher savedLauncher_;
};

}  // namespace app
