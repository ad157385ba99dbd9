/*
 * Opens each font once per name and size and owns it until the cache is destroyed, so callers must
 * not close what Get returns. Get looks for an opened font first, then for a known path, and only
 * then searches the machine; failures are remembered at both levels.
 */
#include "engine/ui/font_cache.h"

#include "engine/core/log.h"
#include "engine/services/font_locator.h"

namespace engine {

FontCache::FontCache(Engine&) {
    initialised_ = TTF_Init() == 0;
    if (!initialised_) Log::Error("Text: cannot start SDL_ttf: {}", TTF_GetError());
}

// Fonts have to be closed while SDL_ttf is still running, hence before TTF_Quit.
FontCache::~FontCache() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (initialised_) TTF_Quit();
}

FontCache& FontCache::Get() { return Engine::Current()->Module<FontCache>(); }

TTF_Font* FontCache::Get(const std::string& fileName, int pixelSize) {
    if (!initialised_) return nullptr;
    // Clamping before the key is built makes sizes 0 and 1 share one entry.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(fileName, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    auto path = paths_.find(fileName);
    if (path == paths_.end()) {
        std::string problem;
        auto found = LocateFont(fileName, problem);
        if (!found) Log::Error("Text: font \"{}\": {}", fileName, problem);
        path = paths_.emplace(fileName, found.value_or("")).first;
    }
    TTF_Font* font = nullptr;
    if (!path->second.empty()) {
        font = TTF_OpenFont(path->second.c_str(), pixelSize);
        if (!font) Log::Error("Text: cannot open {}: {}", path->second, TTF_GetError());
    }
    // A null font is stored as well, so asking again for this name and size neither retries nor
    // logs.
    fonts_[key] = font;
    return font;
}

}  // namespace engine
