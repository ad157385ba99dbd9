#pragma once
// TextureCache: the SDL textures made from Textures for one SDL renderer: levels as they are
// and, on the software renderer, blit copies of levels (blit_copy.h), each freed at the first
// Purge after a frame that did not draw it. An entry goes when its Texture has been freed.
// While a picture's size changes from frame to frame (a scale animating) no copy is made for each
// size: the copy of the same tint and flip nearest in size is drawn scaled, and the exact copy
// is made once a size is asked for in two frames running.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/blit_copy.h"
#include "engine/render/texture.h"

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::shared_ptr<Texture>& texture, int level);
    // Whether axis-aligned pictures are drawn from blit copies (on SDL's software renderer).
    bool blitsFromCopies() const { return software_; }
    // The blit copy for `key` (its level is clamped like Get's), or the one drawn in its place
    // while the size animates; `drawn` says which.
    SDL_Texture* GetBlitCopy(const std::shared_ptr<Texture>& texture, BlitCopyKey key, BlitCopyKey& drawn);
    // Called once a frame: frees the SDL textures of Textures nobody holds any more, and the
    // blit copies not asked for since the last call.
    void Purge();
    // Textures with SDL textures here, and blit copies held.
    std::size_t size() const { return entries_.size(); }
    std::size_t copyCount() const;

private:
    struct Copy {
        BlitCopyKey key;
        SDL_Texture* sdl;
        bool used;
    };
    struct Entry {
        std::weak_ptr<Texture> texture;
        std::vector<SDL_Texture*> levels;
        std::vector<Copy> copies;
        std::vector<BlitCopyKey> asked, askedBefore;  // copy keys asked for since the last Purge, and before it
    };
    Entry& EntryOf(const std::shared_ptr<Texture>& texture);
    static void Release(Entry& entry);
    SDL_Renderer* renderer_;
    bool software_ = false;
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
