/*
 * Passes on only the duration; the pattern's two strengths are dropped.
 */
#include "engine/platform/web/browser_haptics.h"

#include "engine/platform/web/browser.h"

namespace engine {

void BrowserHaptics::Rumble(const RumblePattern& pattern) { browser::Vibrate(pattern.milliseconds); }

}  // namespace engine
