#pragma once
// Haptics: haptic feedback of a few kinds. Each request is recorded, so tests (and headless runs)
// can see what was asked for, and handed to the platform's device when the program gave it one
// (a game controller's motors on the desktop, the phone's vibration in the browser; platform/).
// The game reaches it through the engine's services.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class HapticType { Selection, Success, Failure, MediumImpact };

// Motor strengths (0..65535) and length of a request.
struct RumblePattern {
    std::uint16_t low;
    std::uint16_t high;
    std::uint32_t milliseconds;
};
RumblePattern RumblePatternFor(HapticType type);

// What makes a request felt.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Rumble(const RumblePattern& pattern) = 0;
};

class Haptics {
public:
    Haptics() = default;
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void SetDevice(std::unique_ptr<HapticsDevice> device);
    void Play(HapticType type);

    // Every request so far, in order.
    const std::vector<HapticType>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<HapticType> played_;
    std::unique_ptr<HapticsDevice> device_;
};

}  // namespace engine
