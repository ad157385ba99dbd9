/*
 * Turns quads and triangles into SDL draw calls, or into entries of list_ when there is one.
 * DrawQuad sends upright pictures to Blit and the rest through DrawTriangles as two triangles;
 * both pick a level by how many texels fall on a pixel and fetch its SDL texture from the cache.
 * Copy and Geometry are the two ends of these paths, where the choice between list and renderer is
 * made. A texture that is not ready, or that the cache cannot supply, is not drawn.
 */
#include "engine/render/draw_context.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// The smaller picture to sample, about one texel per output pixel. Triangles sample the nearest
// texel, so they take the nearer level (`bias` 0.5); the scaling blitter filters, so it keeps
// more detail (bias 0.25).
constexpr float kTriangleBias = 0.5f, kBlitBias = 0.25f;
int LevelFor(float texelsPerPixel, float bias) {
    return texelsPerPixel > 1.0f ? static_cast<int>(std::floor(std::log2(texelsPerPixel) + bias)) : 0;
}

// An unrotated picture is copied with the scaling blitter: exact and smooth, where SDL's software
// triangles lose precision on large textures.
bool AxisAligned(const SDL_FPoint corners[4]) {
    // Corners run bottom-left, bottom-right, top-right, top-left. A half turn or a mirrored quad
    // passes too and is drawn as a flip; a quarter turn fails and goes to the triangles.
    const float eps = 0.01f;
    return std::fabs(corners[0].y - corners[1].y) < eps && std::fabs(corners[0].x - corners[3].x) < eps &&
           std::fabs(corners[2].x - corners[1].x) < eps && std::fabs(corners[2].y - corners[3].y) < eps;
}
}  // namespace

// Repeats the choice DrawQuad makes, so the biases must stay the same in both.
int DrawContext::QuadLevel(const Texture& texture, const SDL_FPoint corners[4]) {
    float tpp = TexelsPerPixel(static_cast<float>(texture.width()), corners[0], corners[1]);
    return LevelFor(tpp, AxisAligned(corners) ? kBlitBias : kTriangleBias);
}

int DrawContext::TrianglesLevel(float texelsPerPixel) { return LevelFor(texelsPerPixel, kTriangleBias); }

float DrawContext::TexelsPerPixel(float texelWidth, SDL_FPoint a, SDL_FPoint b) {
    // Only the edge from a to b is measured: 512 texels over 128 pixels give 4. An edge of almost
    // no length returns 1, which avoids dividing by zero and leads to level 0.
    float pixels = std::hypot(b.x - a.x, b.y - a.y);
    return pixels > 1e-3f ? texelWidth / pixels : 1.0f;
}

void DrawContext::DrawTriangles(const std::shared_ptr<Texture>& texture, float texelsPerPixel,
                                const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                SDL_BlendMode blend) {
    // A null texture is allowed and means plain coloured triangles, with picture 0.
    if (vertexCount == 0 || (texture && !texture->ready())) return;
    SDL_Texture* sdl = nullptr;
    std::uint64_t picture = 0;
    if (texture) {
        const int level = std::clamp(TrianglesLevel(texelsPerPixel), 0, texture->levelCount() - 1);
        sdl = cache_.Get(texture, level);
        if (!sdl) return;
        // The level is part of the picture's identity, since two levels of one texture are
        // different pixels.
        picture = DrawList::Picture(texture->id(), &level, sizeof level);
    }
    Geometry(sdl, picture, blend, vertices, vertexCount, indices, indexCount);
}

void DrawContext::Geometry(SDL_Texture* sdl, std::uint64_t picture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                           int vertexCount, const int* indices, int indexCount) {
    if (list_) {
        list_->AddGeometry(sdl, picture, blend, vertices, vertexCount, indices, indexCount);
        return;
    }
    // SDL takes the blend mode from the texture when there is one, and from the renderer's draw
    // state otherwise.
    if (sdl) SDL_SetTextureBlendMode(sdl, blend);
    else SDL_SetRenderDrawBlendMode(renderer_, blend);
    // Without indices SDL takes the vertices in order, three to a triangle.
    SDL_RenderGeometry(renderer_, sdl, vertices, vertexCount, indexCount ? indices : nullptr, indexCount);
}

void DrawContext::Copy(SDL_Texture* sdl, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst, int flip,
                       SDL_Color color, bool opaquePicture) {
    if (list_) {
        list_->AddCopy(sdl, picture, blend, dst, flip, color, opaquePicture);
        return;
    }
    SDL_SetTextureBlendMode(sdl, blend);
    SDL_SetTextureColorMod(sdl, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(sdl, color.a);
    SDL_RenderCopyExF(renderer_, sdl, nullptr, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
    // The modulation stays on the SDL texture, so it is reset here; otherwise this tint would
    // carry over to the next draw that does not set its own.
    SDL_SetTextureColorMod(sdl, 255, 255, 255);
    SDL_SetTextureAlphaMod(sdl, 255);
}

void DrawContext::DrawQuad(const std::shared_ptr<Texture>& texture, const SDL_FPoint corners[4], SDL_Color color,
                           bool flipX, bool flipY, SDL_BlendMode blend) {
    if (texture && !texture->ready()) return;
    float tpp = texture ? TexelsPerPixel(static_cast<float>(texture->width()), corners[0], corners[1]) : 1.0f;
    if (texture && AxisAligned(corners)) {
        // Taking the minimum and the absolute differences keeps the size positive for mirrored
        // corners; the mirroring goes into `flip` instead.
        SDL_FRect dst{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y),
                      std::fabs(corners[1].x - corners[0].x), std::fabs(corners[0].y - corners[3].y)};
        // Mirrored corners and a requested flip cancel out: corner 1 left of corner 0 together
        // with flipX draws unflipped. Screen y grows downwards, so a top corner with the larger y
        // means upside down.
        int flip = ((corners[1].x < corners[0].x) != flipX ? SDL_FLIP_HORIZONTAL : 0) |
                   ((corners[3].y > corners[0].y) != flipY ? SDL_FLIP_VERTICAL : 0);
        Blit(texture, LevelFor(tpp, kBlitBias), dst, flip, color, blend);
        return;
    }
    float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    float vBottom = flipY ? 0.0f : 1.0f, vTop = 1.0f - vBottom;  // texture rows run top to bottom
    // Two triangles that share the diagonal from corner 0 to corner 2.
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Vertex v[4] = {
        {corners[0], color, {u0, vBottom}},
        {corners[1], color, {u1, vBottom}},
        {corners[2], color, {u1, vTop}},
        {corners[3], color, {u0, vTop}},
    };
    DrawTriangles(texture, tpp, v, 4, kQuad, 6, blend);
}

void DrawContext::Blit(const std::shared_ptr<Texture>& texture, int level, const SDL_FRect& dst, int flip,
                       SDL_Color color, SDL_BlendMode blend) {
    level = std::clamp(level, 0, texture->levelCount() - 1);
    if (cache_.blitsFromCopies()) {
        // The software renderer blits to the rectangle truncated to whole pixels: the copy has that size.
        SDL_Rect whole{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w), static_cast<int>(dst.h)};
        // A picture 0.8 pixels wide truncates to 0 and is skipped; a copy's size must be at least
        // 1.
        if (whole.w <= 0 || whole.h <= 0) return;
        BlitCopyKey drawn;
        SDL_Texture* sdl = cache_.GetBlitCopy(texture, {level, color, whole.w, whole.h, flip}, drawn);
        if (!sdl) return;
        const SDL_FRect at{static_cast<float>(whole.x), static_cast<float>(whole.y), static_cast<float>(whole.w),
                           static_cast<float>(whole.h)};
        // The copy holds the tint: opaque where the picture is and the tint's alpha is whole.
        Copy(sdl, DrawList::Picture(texture->id(), &drawn, sizeof drawn), blend, at, SDL_FLIP_NONE, {255, 255, 255, 255},
             texture->opaque() && color.a == 255);
        return;
    }
    SDL_Texture* sdl = cache_.Get(texture, level);
    if (!sdl) return;
    // SDL scales, flips and tints at draw time here, so the picture is named by its level alone.
    Copy(sdl, DrawList::Picture(texture->id(), &level, sizeof level), blend, dst, flip, color, texture->opaque());
}

SDL_Color ToSdlColor(Color c) {
    // Rounds to the nearest step: 0.5 gives 127.5 and becomes 128, where a plain cast would give
    // 127.
    auto b = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace engine
