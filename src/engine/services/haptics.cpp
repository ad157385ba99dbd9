#include "engine/services/haptics.h"

#include "engine/core/services.h"

namespace engine {
namespace {

// Short taps, a stronger one for impacts, a long low buzz for a failure.
RumblePattern PatternFor(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0x0000, 0x3000, 20};
        case HapticType::Success: return {0x4000, 0x8000, 60};
        case HapticType::Failure: return {0x8000, 0x2000, 120};
        case HapticType::MediumImpact: return {0x8000, 0x8000, 40};
    }
    return {0, 0, 0};
}

}  // namespace

Haptics::Haptics() : device_(MakeHapticDevice()) {}
Haptics::~Haptics() = default;

void Haptics::Play(HapticType type) {
    played_.push_back(type);
    if (device_) device_->Rumble(PatternFor(type));
}

void PlayHaptic(HapticType type) {
    if (Haptics* haptics = FindService<Haptics>()) haptics->Play(type);
}

}  // namespace engine
