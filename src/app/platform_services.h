#pragma once
// The implementations of the services that differ per platform, for the platform this program
// was built for: the desktop's (platform/sdl) or the browser's (platform/web).
#include <functional>
#include <memory>

#include "engine/services/haptics.h"
#include "engine/services/url_opener.h"

namespace app {

std::unique_ptr<engine::HapticsDevice> PlatformHaptics();
// How outside links open; empty where the URL opener's own desktop opener does it.
engine::UrlOpener::Launcher PlatformUrlLauncher();
// What follows a finished save (the store's, a recording's); empty where nothing does.
std::function<void()> PlatformAfterSave();

}  // namespace app
