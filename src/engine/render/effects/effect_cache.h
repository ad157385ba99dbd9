#pragma once
// Pictures the built-in effects derive from a sprite's texture, made once and kept while the
// texture lives: the outline (the shape of one of the texture's levels grown by a width, in
// white, padded by that width on every side) and the silhouette (the shape of a level in white,
// for the shine band).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

#include "engine/render/texture.h"

namespace engine {

// The shape of `source` (alpha >= 0.5) grown by `width` pixels, white with a soft edge, `pad`
// pixels larger than the source on every side.
std::shared_ptr<Texture> MakeOutlineTexture(const ImagePixels& source, float width, int& pad, const std::string& name);
std::shared_ptr<Texture> MakeSilhouetteTexture(const ImagePixels& source, const std::string& name);

class EffectCache {
public:
    struct Outline {
        std::shared_ptr<Texture> texture;
        int pad = 0;
    };
    // The outline of the texture's `level` (the one its sprite is drawn at, so that the outline
    // is drawn about 1:1 too); `width` in that level's pixels, rounded to a quarter pixel.
    const Outline& GetOutline(const std::shared_ptr<Texture>& source, int level, float width);
    // The silhouette of the texture's `level` (the one the shine over it samples).
    const std::shared_ptr<Texture>& GetSilhouette(const std::shared_ptr<Texture>& source, int level);
    void Purge();
    void Clear() { outlines_.clear(); silhouettes_.clear(); }

private:
    struct OutlineEntry {
        std::weak_ptr<Texture> source;
        Outline outline;
    };
    struct SilhouetteEntry {
        std::weak_ptr<Texture> source;
        std::shared_ptr<Texture> texture;
    };
    std::map<std::tuple<std::uint64_t, int, int>, OutlineEntry> outlines_;  // by texture, level, quarters
    std::map<std::pair<std::uint64_t, int>, SilhouetteEntry> silhouettes_;  // by texture, level
};

}  // namespace engine
