#pragma once
// FontCache: SDL2_ttf fonts by file name and pixel size, opened on first use. The font files are
// found on the machine (see services/font_locator.h); a missing font is reported once.
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <utility>

#include "engine/core/engine.h"

namespace engine {

class FontCache final : public EngineModule {
public:
    explicit FontCache(Engine&);
    ~FontCache() override;
    static FontCache& Get();

    // Null when the font cannot be found or opened (one error line per file).
    TTF_Font* Get(const std::string& fileName, int pixelSize);

private:
    bool initialised_ = false;
    std::map<std::string, std::string> paths_;  // file name -> path ("" = missing)
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
