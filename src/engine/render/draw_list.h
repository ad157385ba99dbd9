#pragma once
// DrawList: one frame's drawing calls, kept so the frame can be compared with the one before it
// and sent to SDL only when it differs. Each call is identified by what decides its pixels (the
// Texture id and level or blit-copy key, blend mode, vertices, rectangles), never by SDL pointers,
// which may be reused for other pictures.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

class DrawList {
public:
    // Starts a frame cleared to `clear` at the output size.
    void Begin(SDL_Color clear, int width, int height);
    // Triangles (no texture: flat colour). `picture` identifies the texture's pixels.
    void AddGeometry(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend, const SDL_Vertex* vertices,
                     int vertexCount, const int* indices, int indexCount);
    // A picture copied to `dst`, tinted by `color` and mirrored by `flip` (SDL_RendererFlip bits).
    void AddCopy(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst, int flip,
                 SDL_Color color);
    // Identifies a picture for the list: a Texture id with its level or copy key.
    static std::uint64_t Picture(std::uint64_t textureId, const void* key, std::size_t keyBytes);

    // What the frame draws, as one number: equal lists give equal numbers.
    std::uint64_t fingerprint() const { return hash_; }
    std::size_t size() const { return commands_.size(); }
    // Sends the frame to `renderer`.
    void Replay(SDL_Renderer* renderer) const;

private:
    struct Command {
        SDL_Texture* texture;
        SDL_BlendMode blend;
        bool geometry;
        int firstVertex, vertexCount, firstIndex, indexCount;
        SDL_FRect dst;
        int flip;
        SDL_Color color;
    };
    void Mix(const void* bytes, std::size_t count);

    SDL_Color clear_{0, 0, 0, 255};
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t hash_ = 0;
};

}  // namespace engine
