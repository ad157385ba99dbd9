#pragma once
// DrawContext: what a renderer draws with during one frame: the SDL renderer of the backend (a
// window's or an off-screen surface's), the output size, and the textures uploaded for it.
// Positions here are output pixels with y down (SDL's); Screen points elsewhere have y up.
// With a DrawList the calls are kept there for the caller to send; without one they go to SDL.
// A texture whose pixels are not ready yet is left out (see Texture::ready).
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

class DrawContext {
public:
    DrawContext(SDL_Renderer* renderer, TextureCache& cache, int width, int height, DrawList* list = nullptr)
        : renderer_(renderer), cache_(cache), width_(width), height_(height), list_(list) {}

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Triangles of `vertices` (uv in 0..1 of the texture, or no texture: flat colour). The level
    // is picked from `texelsPerPixel` (how many texture pixels land on one output pixel).
    void DrawTriangles(const std::shared_ptr<Texture>& texture, float texelsPerPixel, const SDL_Vertex* vertices,
                       int vertexCount, const int* indices, int indexCount, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
    void DrawTriangles(const std::shared_ptr<Texture>& texture, float texelsPerPixel, const std::vector<SDL_Vertex>& vertices,
                       const std::vector<int>& indices, SDL_BlendMode blend = SDL_BLENDMODE_BLEND) {
        DrawTriangles(texture, texelsPerPixel, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                      static_cast<int>(indices.size()), blend);
    }
    // A textured quad; corners in the order bottom-left, bottom-right, top-right, top-left of the picture.
    void DrawQuad(const std::shared_ptr<Texture>& texture, const SDL_FPoint corners[4], SDL_Color color,
                  bool flipX = false, bool flipY = false, SDL_BlendMode blend = SDL_BLENDMODE_BLEND);

    // Texture pixels per output pixel for a texture of `texelWidth` drawn from corner a to corner b.
    static float TexelsPerPixel(float texelWidth, SDL_FPoint a, SDL_FPoint b);
    // The level DrawQuad samples `texture` at on `corners`, and the one DrawTriangles samples at.
    static int QuadLevel(const Texture& texture, const SDL_FPoint corners[4]);
    static int TrianglesLevel(float texelsPerPixel);

private:
    // An unrotated picture through SDL's blitter (`flip`: SDL_RendererFlip bits).
    void Blit(const std::shared_ptr<Texture>& texture, int level, const SDL_FRect& dst, int flip, SDL_Color color,
              SDL_BlendMode blend);

    void Geometry(SDL_Texture* sdl, std::uint64_t picture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                  int vertexCount, const int* indices, int indexCount);
    void Copy(SDL_Texture* sdl, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst, int flip,
              SDL_Color color, bool opaquePicture);

    SDL_Renderer* renderer_;
    TextureCache& cache_;
    int width_, height_;
    DrawList* list_;
};

SDL_Color ToSdlColor(Color c);

}  // namespace engine
