#include "engine/services/haptics.h"

#include <SDL.h>

#include <cstdint>

#ifdef __EMSCRIPTEN__
#include "engine/platform/web/browser.h"
#endif

namespace engine {
namespace {

// Motor strengths (0..65535) and length of each kind: short taps, a stronger one for impacts,
// a long low buzz for a failure.
struct RumblePattern {
    std::uint16_t low;
    std::uint16_t high;
    std::uint32_t milliseconds;
};

RumblePattern PatternFor(HapticType type) {
    switch (type) {
        case HapticType::Selection: return {0x0000, 0x3000, 20};
        case HapticType::Success: return {0x4000, 0x8000, 60};
        case HapticType::Failure: return {0x8000, 0x2000, 120};
        case HapticType::MediumImpact: return {0x8000, 0x8000, 40};
    }
    return {0, 0, 0};
}

// The controller SDL has open under this id, if any.
SDL_GameController* OpenedController(SDL_JoystickID id) {
    return id < 0 ? nullptr : SDL_GameControllerFromInstanceID(id);
}

}  // namespace

Haptics::~Haptics() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    if (SDL_GameController* controller = OpenedController(controller_)) SDL_GameControllerClose(controller);
}

void Haptics::Play(HapticType type) {
    played_.push_back(type);
    Rumble(type);
}

void Haptics::Rumble(HapticType type) {
#ifdef __EMSCRIPTEN__
    browser::Vibrate(PatternFor(type).milliseconds);
#else
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameController* controller = OpenedController(controller_);
    if (controller && !SDL_GameControllerGetAttached(controller)) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (!controller) {
        controller_ = -1;
        for (int i = 0; i < SDL_NumJoysticks() && !controller; ++i)
            if (SDL_IsGameController(i)) controller = SDL_GameControllerOpen(i);
        if (!controller) return;
        controller_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    }
    RumblePattern pattern = PatternFor(type);
    SDL_GameControllerRumble(controller, pattern.low, pattern.high, pattern.milliseconds);
#endif
}

}  // namespace engine
