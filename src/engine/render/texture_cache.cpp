/*
 * Turns engine textures into SDL textures and keeps them, keyed by texture id, until they are no
 * longer needed. Get serves whole levels, while GetBlitCopy serves copies prepared for one size,
 * tint and flip. Both go through EntryOf and record use in the entry. Purge then reads and resets
 * those records, so it has to run once per frame for the ageing to work.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int access, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Must run while the SDL renderer still exists, because destroying a renderer also frees its
// textures.
TextureCache::~TextureCache() {
    for (auto& [id, entry] : entries_) Release(entry);
}

void TextureCache::Release(Entry& entry) {
    for (SDL_Texture* t : entry.levels)
        if (t) SDL_DestroyTexture(t);
    for (const Copy& c : entry.copies) SDL_DestroyTexture(c.sdl);
    entry.levels.clear();
    entry.copies.clear();
}

TextureCache::Entry& TextureCache::EntryOf(const std::shared_ptr<Texture>& texture) {
    Entry& entry = entries_[texture->id()];
    // A new entry's weak pointer is empty and so counts as expired, which makes this line fill it
    // in.
    if (entry.texture.expired()) entry.texture = texture;
    return entry;
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<Texture>& texture, int level) {
    level = std::clamp(level, 0, texture->levelCount() - 1);
    Entry& entry = EntryOf(texture);
    if (static_cast<int>(entry.levels.size()) <= level) entry.levels.resize(level + 1, nullptr);
    SDL_Texture*& slot = entry.levels[level];
    if (!slot) {
        const ImagePixels& pixels = texture->Level(level);
        slot = MakeTexture(renderer_, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        // A failed creation leaves the slot null, so the next Get tries again.
        if (slot) SDL_UpdateTexture(slot, nullptr, pixels.rgba.data(), pixels.width * 4);
    }
    return slot;
}

SDL_Texture* TextureCache::GetBlitCopy(const std::shared_ptr<Texture>& texture, BlitCopyKey key, BlitCopyKey& drawn) {
    key.level = std::clamp(key.level, 0, texture->levelCount() - 1);
    Entry& entry = EntryOf(texture);
    const auto asked = [&key](const std::vector<BlitCopyKey>& keys) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    };
    const bool askedBefore = asked(entry.askedBefore);
    if (!asked(entry.asked)) entry.asked.push_back(key);
    // Another size of the same look stands in for a size not asked for in the frame before.
    const auto sameLook = [&key](const BlitCopyKey& k) {
        return k.flip == key.flip && k.tint.r == key.tint.r && k.tint.g == key.tint.g && k.tint.b == key.tint.b &&
               k.tint.a == key.tint.a;
    };
    const auto gap = [&key](const BlitCopyKey& k) { return std::abs(k.width - key.width) + std::abs(k.height - key.height); };
    Copy* standIn = nullptr;
    for (Copy& c : entry.copies) {
        if (c.key == key) {
            standIn = &c;
            break;
        }
        // With copies 100 and 120 wide at equal height, a first request for 108 takes the 100 one
        // (gap 8 against 12). An exact match ends the search at once.
        if (!askedBefore && sameLook(c.key) && (!standIn || gap(c.key) < gap(standIn->key))) standIn = &c;
    }
    if (standIn) {
        standIn->used = true;
        drawn = standIn->key;
        return standIn->sdl;
    }
    SDL_Texture* sdl = MakeTexture(renderer_, SDL_TEXTUREACCESS_STREAMING, key.width, key.height);
    if (!sdl) return nullptr;
    void* data = nullptr;
    int pitch = 0;
    bool written = SDL_LockTexture(sdl, nullptr, &data, &pitch) == 0;
    if (written) {
        written = WriteBlitCopy(texture->Level(key.level), key, static_cast<std::uint8_t*>(data), pitch);
        SDL_UnlockTexture(sdl);
    }
    if (!written) {
        SDL_DestroyTexture(sdl);
        return nullptr;
    }
    // Starts as used, so the copy survives the coming Purge and goes at the one after unless drawn
    // again.
    entry.copies.push_back({key, sdl, true});
    drawn = key;
    return sdl;
}

std::size_t TextureCache::copyCount() const {
    std::size_t n = 0;
    for (const auto& [id, entry] : entries_) n += entry.copies.size();
    return n;
}

void TextureCache::Purge() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.texture.expired()) {
            // Entry holds raw SDL pointers, so erasing it without Release would leak them.
            Release(entry);
            it = entries_.erase(it);
            continue;
        }
        // This frame's requests become the previous frame's; the older list is cleared and its
        // storage reused.
        entry.askedBefore.swap(entry.asked);
        entry.asked.clear();
        std::erase_if(entry.copies, [](Copy& c) {
            const bool stale = !c.used;
            if (stale) SDL_DestroyTexture(c.sdl);
            c.used = false;
            return stale;
        });
        ++it;
    }
}

}  // namespace engine
