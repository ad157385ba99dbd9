/*
 * Selects the browser's or the desktop's services at compile time, by whether Emscripten builds
 * the program. On the desktop the launcher and the save follow-up come back empty, so a caller has
 * to test them before calling.
 */
#include "app/platform_services.h"

#ifdef __EMSCRIPTEN__
#include "engine/core/log.h"
#include "engine/platform/web/browser.h"
#include "engine/platform/web/browser_haptics.h"
#else
#include "engine/platform/sdl/controller_haptics.h"
#endif

namespace app {

#ifdef __EMSCRIPTEN__

std::unique_ptr<engine::HapticsDevice> PlatformHaptics() { return std::make_unique<engine::BrowserHaptics>(); }

engine::UrlOpener::Launcher PlatformUrlLauncher() {
    // The address is taken from the last argument, so the list must not be empty. The result tells
    // the caller whether the browser opened it.
    return [](const std::vector<std::string>& args) {
        const std::string& url = args.back();
        engine::Log::Info("Opening {}", url);
        if (engine::browser::OpenInNewTab(url)) return true;
        engine::Log::Warning("The browser blocked opening {:?}", url);
        return false;
    };
}

// The page's file system is in memory: a finished save goes on to its persistent storage.
std::function<void()> PlatformAfterSave() { return engine::browser::PersistSaveFolder; }

#else

std::unique_ptr<engine::HapticsDevice> PlatformHaptics() { return std::make_unique<engine::ControllerHaptics>(); }
engine::UrlOpener::Launcher PlatformUrlLauncher() { return {}; }
std::function<void()> PlatformAfterSave() { return {}; }

#endif

}  // namespace app
