/*
 * Records a frame's SDL calls as commands over shared vertex and index arrays, giving each a hash,
 * a running hash of the frame so far and the pixels it may touch. Begin comes first: it empties
 * the list and sets the output size that clips those rectangles. Both kinds of call end in Finish,
 * which extends the running hash and stores the command. Draw and Replay only read what was
 * stored.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr std::uint64_t kOffset = 1469598103934665603ull, kPrime = 1099511628211ull;

// Passing an earlier result as `hash` continues it, which is how several arrays become one number.
// Unsigned overflow simply wraps.
std::uint64_t Fnv(std::uint64_t hash, const void* bytes, std::size_t count) {
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (std::size_t i = 0; i < count; ++i) hash = (hash ^ p[i]) * kPrime;
    return hash;
}

// The whole pixels from floor(min) - margin to ceil(max) + margin, within the output.
SDL_Rect Outward(float minX, float minY, float maxX, float maxY, int margin, int width, int height) {
    // Clamping comes after the margin: with width 100, margin 1 and x from 95.2 to 99.5 this gives
    // 94 to 100, not 101. A shape wholly outside ends with x1 <= x0 and becomes the empty
    // rectangle.
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)) - margin);
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)) - margin);
    const int x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + margin);
    const int y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + margin);
    return x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{0, 0, 0, 0};
}
}  // namespace

std::uint64_t DrawList::Picture(std::uint64_t textureId, const void* key, std::size_t keyBytes) {
    return Fnv(Fnv(kOffset, &textureId, sizeof textureId), key, keyBytes);
}

void DrawList::Begin(SDL_Color clear, int width, int height) {
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    clear_ = clear;
    width_ = width;
    height_ = height;
    // The clear colour's alpha is left out because Replay clears with 255 whatever it is.
    const int header[3] = {width, height, static_cast<int>(clear.r << 16 | clear.g << 8 | clear.b)};
    hash_ = Fnv(kOffset, header, sizeof header);
}

void DrawList::Finish(Command& c, std::uint64_t hash, float minX, float minY, float maxX, float maxY) {
    c.hash = hash;
    // Chaining makes each prefix depend on the size, the clear colour and the calls so far in
    // their order, so comparing one number compares the whole run.
    hash_ = Fnv(hash_, &hash, sizeof hash);
    c.prefix = hash_;
    // A pixel of margin: filtering and edge rules may reach the pixel beside the shape.
    c.bounds = Outward(minX, minY, maxX, maxY, 1, width_, height_);
    commands_.push_back(c);
}

void DrawList::AddGeometry(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend,
                           const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    // Indices are stored unchanged and count from this call's own first vertex, since Draw hands
    // SDL a pointer to that vertex.
    Command c{texture, blend, true, static_cast<int>(vertices_.size()), vertexCount,
              static_cast<int>(indices_.size()), indexCount, {}, 0, {}};
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
    const std::uint64_t head[3] = {picture, static_cast<std::uint64_t>(blend), 1};
    std::uint64_t hash = Fnv(kOffset, head, sizeof head);
    // SDL_Vertex is three packed pairs of 4-byte members: no padding to hash.
    hash = Fnv(hash, vertices, sizeof(SDL_Vertex) * static_cast<std::size_t>(vertexCount));
    hash = Fnv(hash, indices, sizeof(int) * static_cast<std::size_t>(indexCount));
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (int i = 0; i < vertexCount; ++i) {
        minX = std::min(minX, vertices[i].position.x);
        maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y);
        maxY = std::max(maxY, vertices[i].position.y);
    }
    Finish(c, hash, minX, minY, maxX, maxY);
}

void DrawList::AddCopy(SDL_Texture* texture, std::uint64_t picture, SDL_BlendMode blend, const SDL_FRect& dst,
                       int flip, SDL_Color color, bool opaquePicture) {
    Command c{texture, blend, false, 0, 0, 0, 0, dst, flip, color};
    // The closing 2, against 1 in AddGeometry, tells a copy from triangles of the same picture.
    const std::uint64_t head[3] = {picture, static_cast<std::uint64_t>(blend), 2};
    std::uint64_t hash = Fnv(kOffset, head, sizeof head);
    hash = Fnv(hash, &dst, sizeof dst);
    const int rest[2] = {flip, static_cast<int>(color.r << 24 | color.g << 16 | color.b << 8 | color.a)};
    hash = Fnv(hash, rest, sizeof rest);
    // The pixels wholly inside an opaque picture's rectangle are its own, whatever lay there.
    if (opaquePicture && color.a == 255 && (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_NONE))
        c.opaque = Outward(std::ceil(dst.x), std::ceil(dst.y), std::floor(dst.x + dst.w), std::floor(dst.y + dst.h), 0,
                           width_, height_);
    // For x = 10.5 and w = 20 the bounds run from 9 to 32, but the opaque area only from 11 to 30:
    // one must not miss a pixel, the other must not claim a partly covered one.
    Finish(c, hash, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h);
}

void DrawList::Draw(SDL_Renderer* renderer, std::size_t index) const {
    const Command& c = commands_[index];
    if (c.geometry) {
        // SDL takes the blend mode from the texture when there is one, otherwise from the
        // renderer's draw state.
        if (c.texture) SDL_SetTextureBlendMode(c.texture, c.blend);
        else SDL_SetRenderDrawBlendMode(renderer, c.blend);
        SDL_RenderGeometry(renderer, c.texture, &vertices_[c.firstVertex], c.vertexCount,
                           c.indexCount ? &indices_[c.firstIndex] : nullptr, c.indexCount);
        return;
    }
    SDL_SetTextureBlendMode(c.texture, c.blend);
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    SDL_RenderCopyExF(renderer, c.texture, nullptr, &c.dst, 0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
    // The tint stays on the texture after the call, so it is reset for the texture's next user.
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
}

void DrawList::Replay(SDL_Renderer* renderer) const {
    SDL_SetRenderDrawColor(renderer, clear_.r, clear_.g, clear_.b, 255);
    SDL_RenderClear(renderer);
    for (std::size_t i = 0; i < commands_.size(); ++i) Draw(renderer, i);
    SDL_RenderFlush(renderer);
}

}  // namespace engine
