#pragma once
// Haptics: haptic feedback of a few kinds. Each request goes to the platform's haptic device (on
// the desktop the first connected game controller rumbles, in the browser the device vibrates
// where it can) and is always recorded so tests (and headless runs) can see what was asked for.
// The game reaches it through the engine's services.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class HapticType { Selection, Success, Failure, MediumImpact };

// Motor strengths (0..65535) and length of one request.
struct RumblePattern {
    std::uint16_t low;
    std::uint16_t high;
    std::uint32_t milliseconds;
};

// What a platform rumbles or vibrates with.
class HapticDevice {
public:
    virtual ~HapticDevice() = default;
    virtual void Rumble(const RumblePattern& pattern) = 0;
};

// This platform's device (null: none); each backend folder under engine/platform defines it.
std::unique_ptr<HapticDevice> MakeHapticDevice();

class Haptics {
public:
    Haptics();
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    void Play(HapticType type);

    // Every request so far, in order.
    const std::vector<HapticType>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<HapticType> played_;
    std::unique_ptr<HapticDevice> device_;
};

// Plays on the current engine's haptics, if it has any.
void PlayHaptic(HapticType type);

}  // namespace engine
