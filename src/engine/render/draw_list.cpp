/*
 * Records one frame's draw calls while folding everything that decides their pixels into a running
 * hash, so that two frames can be compared by one number. Begin has to come first, since it
 * empties the lists and restarts the hash; the Add calls then append in drawing order, and Replay
 * sends the result to SDL. Commands hold plain SDL texture pointers, so those textures must still
 * exist when Replay runs.
 */
#include "engine/render/draw_list.h"

namespace engine {
namespace {
constexpr std::uint64_t kOffset = 1469598103934665603ull, kPrime = 1099511628211ull;

// Each byte is mixed in before the multiply, so order matters, and passing an earlier result as
// `hash` continues it as if the bytes were joined.
std::uint64_t Fnv(std::uint64_t hash, const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ p[i]) * kPrime;
    return hash;
}
}  // namespace

std::uint64_t DrawList::Picture(std::uint64_t textureId, const void* key, std::size_t keyBytes) {
    return Fnv(Fnv(kOffset, &textureId, sizeof textureId), key, keyBytes);
}

void DrawList::Mix(const void* bytes, std::size_t count) { hash_ = Fnv(hash_, bytes, count); }

void DrawList::Begin(SDL_Color clear, int width, int height) {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clear_ = clear;
    hash_ = kOffset;
    // The clear colour's alpha is left out because Replay clears with 255 whatever it was.
    const int header[3] = {width, height, static_cast<int>(clear.r << 16 | clear.g << 8 | clear.b)};
    Mix(header, sizeof header);
}

void DrawList::AddGeometry(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend,
                           const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // Records where this call's data will start, so it must run before the inserts below. The
    // indices stay relative to the call's own vertices, because Replay passes SDL a pointer to
    // firstVertex.
    Command c{texture, blend, true, static_cast<int>(vertices_.size()), vertexCount,
              static_cast<int>(indices_.size()), indexCount, {}, 0, {}};
    commands_.push_back(c);
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    // The last number, 1 here and 2 in AddCopy, keeps the two kinds of call apart in the hash.
    const std::uint64_t head[3] = {picture, static_cast<std::uint64_t>(blend), 1};
    Mix(head, sizeof head);
    // SDL_Vertex is three packed pairs of 4-byte members: no padding to hash.
    Mix(vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
    Mix(indices, sizeof(int) * static_cast<std::size_t>(indexCount));
}

void DrawList::AddCopy(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst,
                       int flip, SDL_Color color) {
    commands_.push_back({texture, blend, false, 0, 0, 0, 0, dst, flip, color});
    const std::uint64_t head[3] = {picture, static_cast<std::uint64_t>(blend), 2};
    Mix(head, sizeof head);
    Mix(&dst, sizeof dst);
    const int rest[2] = {flip, static_cast<int>(color.r << 24 | color.g << 16 | color.b << 8 | color.a)};
    Mix(rest, sizeof rest);
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer);
    for (const Command& c : commands_) {
        if (c.geometry) {
            if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
            else SDL_SetRenderDrawBlendMode(renderer, c.blend);
            SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], c.vertexCount,
                               c.indexCount ? &indices_[c.firstIndex] : nullptr, c.indexCount);
            continue;
        }
        SDL_SetTextureBlendMode(c.texture, c.blend);
        SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(c.texture, c.color.a);
        SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, 0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
        // Colour and alpha mod belong to the texture, so without this reset the tint would carry
        // over to its next use.
        SDL_SetTextureColorMod(c.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(c.texture, 255);
    }
    SDL_RenderFlush(renderer);
}

}  // namespace engine
