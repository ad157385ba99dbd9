/*
 * Prepares a picture in the caller's buffer so that it can later be drawn without scaling, tint or
 * flip. WriteBlitCopy runs three passes over the same RGBA rows: Scale fills them, then Tint and
 * Mirror change them in place. Only Scale can fail, and it comes first.
 */
#include "engine/render/blit_copy.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool Scale(const ImagePixels& pixels, int width, int height, std::uint8_t* out, int pitch) {
    if (width == pixels.width && height == pixels.height) {
        const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
        // Copies row by row because the target's pitch may exceed the row's bytes. With width 3
        // and pitch 16, row 2 is read from byte 24 and written at byte 32.
        for (int y = 0; y < height; ++y) std::memcpy(out + static_cast<std::size_t>(y) * pitch, &pixels.rgba[y * rowBytes], rowBytes);
        return true;
    }
    // Surfaces over the bytes as they are; SDL only reads the one and writes the other.
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
                                                          pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormatFrom(out, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32);
    const bool ok = src && dst && SDL_SoftStretchLinear(src, nullptr, dst, nullptr) == 0;
    // Frees only the surface headers, since the pixels belong to the caller. SDL accepts null
    // here, so a failed creation needs no separate path.
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
    return ok;
}

// Every channel times the tint's, rounded down as SDL rounds its modulation.
void Tint(SDL_Color tint, int width, int height, std::uint8_t* out, int pitch) {
    const unsigned mod[4] = {tint.r, tint.g, tint.b, tint.a};
    std::uint8_t products[4][256];  // by channel and value: a lookup is cheaper than the arithmetic
    // Value 200 under a tint of 128 gives 25600 / 255, rounded down to 100.
    for (int c = 0; c < 4; ++c)
        for (unsigned v = 0; v < 256; ++v) products[c][v] = static_cast<std::uint8_t>(v * mod[c] / 255);
    // The AND of the three bytes is 255 only if each one is 255.
    const bool alphaOnly = (tint.r & tint.g & tint.b) == 255;  // a fade: colours stay
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = out + static_cast<std::size_t>(y) * pitch;
        if (alphaOnly) {
            // Bytes run R, G, B, A, so alpha is at offset 3 of each pixel.
            for (std::size_t i = 3; i < rowBytes; i += 4) p[i] = products[3][p[i]];
            continue;
        }
        for (std::size_t i = 0; i < rowBytes; i += 4)
            for (int c = 0; c < 4; ++c) p[i + c] = products[c][p[i + c]];
    }
}

void Mirror(int flip, int width, int height, std::uint8_t* out, int pitch) {
    auto row = [&](int y) { return out + static_cast<std::size_t>(y) * pitch; };
    // Swaps whole 4-byte pixels from both ends until the pointers meet, so a middle column stays
    // put and a width of 1 changes nothing.
    if (flip & SDL_FLIP_HORIZONTAL)
        for (int y = 0; y < height; ++y)
            for (std::uint8_t *l = row(y), *r = l + (width - 1) * 4; l < r; l += 4, r -= 4) std::swap_ranges(l, l + 4, r);
    if (flip & SDL_FLIP_VERTICAL)
        for (int y = 0; y < height / 2; ++y) std::swap_ranges(row(y), row(y) + width * 4, row(height - 1 - y));
}

}  // namespace

// key.level isn't read here: `pixels` must already be that level's picture.
bool WriteBlitCopy(const ImagePixels& pixels, const BlitCopyKey& key, std::uint8_t* out, int pitch) {
    if (!Scale(pixels, key.width, key.height, out, pitch)) return false;
    if ((key.tint.r & key.tint.g & key.tint.b & key.tint.a) != 255) Tint(key.tint, key.width, key.height, out, pitch);
    Mirror(key.flip, key.width, key.height, out, pitch);
    return true;
}

}  // namespace engine
