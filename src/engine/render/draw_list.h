#pragma once
// DrawList: one frame's drawing calls, kept so the frame can be compared with the one before it
// and sent to SDL only where it differs (FramePainter). Each call is identified by what decides
// its pixels (the Texture id and level or blit-copy key, blend mode, vertices, rectangles), never
// by SDL pointers, which may be reused for other pictures; each knows the output pixels it may
// touch, and whether it covers its rectangle with opaque pixels.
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
    // `opaquePicture`: every pixel of the picture is opaque.
    void AddCopy(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst, int flip,
                 SDL_Color color, bool opaquePicture = false);
    // Identifies a picture for the list: a Texture id with its level or copy key.
    static std::uint64_t Picture(std::uint64_t textureId, const void* key, std::size_t keyBytes);

    // What the frame draws, as one number: equal lists give equal numbers.
    std::uint64_t fingerprint() const { return hash_; }
    std::size_t size() const { return commands_.size(); }
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Color clearColor() const { return clear_; }
    // Call `index`: what decides its pixels as one number, and the same for the calls up to it.
    std::uint64_t CallHash(std::size_t index) const { return commands_[index].hash; }
    std::uint64_t PrefixHash(std::size_t index) const { return commands_[index].prefix; }
    // The output pixels call `index` may touch (empty when it lies outside the output).
    const SDL_Rect& Bounds(std::size_t index) const { return commands_[index].bounds; }
    // The output pixels call `index` surely covers with opaque pixels (empty for most calls).
    const SDL_Rect& OpaqueArea(std::size_t index) const { return commands_[index].opaque; }

    // Sends call `index` to `renderer`.
    void Draw(SDL_Renderer* renderer, std::size_t index) const;
    // Sends the whole frame to `renderer`.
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
        std::uint64_t hash = 0, prefix = 0;
        SDL_Rect bounds{}, opaque{};
    };
    void Finish(Command& command, std::uint64_t hash, float minX, float minY, float maxX, float maxY);

    SDL_Color clear_{0, 0, 0, 255};
    int width_ = 0, height_ = 0;
    std::vector<Command> commands_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::uint64_t hash_ = 0;
};

}  // namespace engine
