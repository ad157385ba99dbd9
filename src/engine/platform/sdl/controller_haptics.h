#pragma once
// The desktop's haptics: rumbles the first connected SDL game controller, when SDL's
// game-controller subsystem is up and one is attached.
#include <cstdint>

#include "engine/services/haptics.h"

namespace engine {

class ControllerHaptics : public HapticsDevice {
public:
    ~ControllerHaptics() override;
    void Rumble(const RumblePattern& pattern) override;

private:
    // The controller this object opened, by instance id (-1: none), so a controller that SDL has
    // closed in the meantime is never touched through a stale pointer.
    std::int32_t controller_ = -1;  // an SDL_JoystickID
};

}  // namespace engine
