#pragma once
// Haptics on the desktop: rumbles the first connected SDL game controller, when SDL's
// game-controller subsystem is up and one is attached.
#include <cstdint>

#include "engine/services/haptics.h"

namespace engine {

class SdlControllerRumble final : public HapticDevice {
public:
    SdlControllerRumble() = default;
    ~SdlControllerRumble() override;
    SdlControllerRumble(const SdlControllerRumble&) = delete;
    SdlControllerRumble& operator=(const SdlControllerRumble&) = delete;

    void Rumble(const RumblePattern& pattern) override;

private:
    // The controller this object opened, by instance id (-1: none), so a controller that SDL has
    // closed in the meantime is never touched through a stale pointer.
    std::int32_t controller_ = -1;  // an SDL_JoystickID
};

}  // namespace engine
