/*
 * Pairs an SDL surface with a software renderer that draws into it. The constructor and Resize
 * both build the pair through Make, and Free tears it down.
 */
#include "engine/platform/headless/headless_backend.h"

#include <SDL.h>

#include "engine/core/log.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, std::string& error) { Make(width, height, error); }

HeadlessBackend::~HeadlessBackend() { Free(); }

bool HeadlessBackend::Make(int width, int height, std::string& error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // The surface stays allocated on this failure; Free releases it later.
    if (!renderer_) {
        error = std::string("cannot make a software renderer: ") + SDL_GetError();
        return false;
    }
    return true;
}

void HeadlessBackend::Free() {
    // The renderer goes first because it draws into the surface. Nulling both makes a second Free
    // harmless.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

std::uint32_t HeadlessBackend::outputFormat() {
    return surface_ ? surface_->format->format : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN};
}

bool HeadlessBackend::Resize(int width, int height) {
    // The old pair is gone before the new one is tried, so a failed resize leaves no renderer.
    Free();
    std::string error;
    if (Make(width, height, error)) return true;
    Log::Error("Off-screen frame of {} x {}: {}", width, height, error);
    return false;
}

}  // namespace engine
