/*
 * Looks its controller up by instance id on each request, and opens the first one SDL recognises
 * when none is held or the held one was unplugged.
 */
#include "engine/platform/sdl/sdl_controller_rumble.h"

#include <SDL.h>

namespace engine {
namespace {

// The controller SDL has open under this id, if any.
SDL_GameController* OpenedController(SDL_JoystickID id) {
    return id < 0 ? nullptr : SDL_GameControllerFromInstanceID(id);
}

}  // namespace

SdlControllerRumble::~SdlControllerRumble() {
    // Quitting the subsystem closes its controllers, so after that there is nothing left to close.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    if (SDL_GameController* controller = OpenedController(controller_)) SDL_GameControllerClose(controller);
}

void SdlControllerRumble::Rumble(const RumblePattern& pattern) {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0) return;
    SDL_GameController* controller = OpenedController(controller_);
    // An unplugged controller stays open until it is closed; letting it go here lets the search
    // below pick another.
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
    SDL_GameControllerRumble(controller, pattern.low, pattern.high, pattern.milliseconds);
}

}  // namespace engine
