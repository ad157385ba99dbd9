/*
 * Sets up an off-screen 32-bit surface and a software renderer that draws into it.
 */
#include "engine/platform/headless/headless_backend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, std::string& error) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) {
        error = std::string("cannot make an off-screen surface: ") + SDL_GetError();
        return;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) error = std::string("cannot make a software renderer: ") + SDL_GetError();
}

HeadlessBackend::~HeadlessBackend() {
    // The renderer goes first because it draws into the surface. The checks cover a constructor
    // that stopped early.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
