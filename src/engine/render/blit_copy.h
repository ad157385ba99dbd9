#pragma once
// Blit copies: a texture level made ready for a plain 1:1 blit on SDL's software renderer,
// whose blitter rescales through temporary surfaces and multiplies colour in a slow generic loop
// at every draw. The copy is scaled with SDL's own linear filter, tinted as SDL's colour and
// alpha modulation would tint it, and mirrored for flips.
#include <SDL.h>

#include <cstdint>

#include "engine/services/image_file.h"

namespace engine {

struct BlitCopyKey {
    int level = 0;
    SDL_Color tint{255, 255, 255, 255};
    int width = 0, height = 0;  // output pixels, at least 1
    int flip = SDL_FLIP_NONE;   // SDL_RendererFlip bits

    bool operator==(const BlitCopyKey& o) const {
        return level == o.level && tint.r == o.tint.r && tint.g == o.tint.g && tint.b == o.tint.b &&
               tint.a == o.tint.a && width == o.width && height == o.height && flip == o.flip;
    }
};

// Writes the copy of `pixels` described by `key` (its size, tint and flip) into RGBA rows of
// `pitch` bytes at `out`. False when SDL cannot scale the picture.
bool WriteBlitCopy(const ImagePixels& pixels, const BlitCopyKey& key, std::uint8_t* out, int pitch);

}  // namespace engine
