#pragma once
// The browser's haptics: the device's vibration, for as long as the request lasts, where the
// browser has one (and once the player has touched the page).
#include "engine/services/haptics.h"

namespace engine {

class BrowserHaptics : public HapticsDevice {
public:
    void Rumble(const RumblePattern& pattern) override;
};

}  // namespace engine
