/*
 * Measures and reads back the frame through the renderer a backend supplies; without one the size
 * is 0 x 0, and ReadPixels returns false before using it.
 */
#include "engine/render/display_backend.h"

#include <SDL.h>

namespace engine {

// The header's default outputFormat() returns a bare 0, which means "unknown" only while this
// holds.
static_assert(SDL_PIXELFORMAT_UNKNOWN == 0);

void DisplayBackend::OutputSize(int& width, int& height) {
    width = height = 0;
    if (SDL_Renderer* r = renderer()) SDL_GetRendererOutputSize(r, &width, &height);
}

bool DisplayBackend::ReadPixels(ImagePixels& out) {
    int w = 0, h = 0;
    OutputSize(w, h);
    if (w <= 0 || h <= 0) return false;
    out.width = w;
    out.height = h;
    out.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    if (SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) return false;
    for (std::size_t i = 3; i < out.rgba.size(); i += 4) out.rgba[i] = 255;  // the frame is opaque
    return true;
}

std::string DisplayBackend::LastError() { return SDL_GetError(); }

}  // namespace engine
