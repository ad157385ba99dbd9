#pragma once
// Pictures the built-in effects derive from a sprite's texture, made once and kept while the
// texture lives: the outline (the texture's shape grown by a width, in white, padded by that
// width on every side) and the silhouette (the shape in white, for the shine band).
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/texture.h"

namespace engine {

// The shape of `source` (alpha >= 0.5) grown by `width` texture pixels, white with a soft edge,
// `pad` pixels larger than the source on every side.
std::shared_ptr<Texture> MakeOutlineTexture(const Texture& source, float width, int& pad);
std::shared_ptr<Texture> MakeSilhouetteTexture(const Texture& source);

class EffectCache {
public:
    struct Outline {
        std::shared_ptr<Texture> texture;
        int pad = 0;
    };
    // `width` in texture pixels, rounded to a quarter pixel for the cache key.
    const Outline& GetOutline(const std::shared_ptr<Texture>& source, float width);
    const std::shared_ptr<Texture>& GetSilhouette(const std::shared_ptr<Texture>& source);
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
    std::map<std::pair<std::uint64_t, int>, OutlineEntry> outlines_;
    std::map<std::uint64_t, SilhouetteEntry> silhouettes_;
};

}  // namespace engine
