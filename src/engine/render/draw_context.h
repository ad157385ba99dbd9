#pragma once
// DrawContext: what a renderer draws with during one frame: the SDL renderer of the backend (a
// window's or an off-screen surface's), the output size, and the textures uploaded for it.
// Positions here are output pixels with y down (SDL's); Screen points elsewhere have y up.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

// SDL textures made from Textures, per level; an entry goes when its Texture has been freed.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, int level);
    // Frees the SDL textures of Textures nobody holds any more.
    void Purge();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::vector<SDL_Texture*> levels;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

class DrawContext {
public:
    DrawContext(SDL_Renderer* renderer, TextureCache& cache, int width, int height)
        : renderer_(renderer), cache_(cache), width_(width), height_(height) {}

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

private:
    SDL_Renderer* renderer_;
    TextureCache& cache_;
    int width_, height_;
};

SDL_Color ToSdlColor(Color c);

}  // namespace engine
