#pragma once
// Haptics: haptic feedback of a few kinds. Each request rumbles the first connected SDL game
// controller, when SDL's game-controller subsystem is up and one is attached (in the browser
// build: vibrates the device where the browser can), and is always recorded so tests (and
// headless runs) can see what was asked for. The game reaches it through the engine's services.
#include <cstdint>
#include <vector>

namespace engine {

enum class HapticType { Selection, Success, Failure, MediumImpact };

class Haptics {
public:
    Haptics() = default;
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Play(HapticType type);

    // Every request so far, in order.
    const std::vector<HapticType>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    void Rumble(HapticType type);

    std::vector<HapticType> played_;
    // The controller this object opened, by instance id (-1: none), so a controller that SDL has
    // closed in the meantime is never touched through a stale pointer.
    std::int32_t controller_ = -1;  // an SDL_JoystickID
};

}  // namespace engine
