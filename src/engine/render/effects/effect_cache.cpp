/*
 * Builds white pictures from a texture level's alpha and caches them under the texture's id, so a
 * picture is computed on first request and reused afterwards. Entries hold the source only weakly:
 * the cache does not keep a texture alive, and Purge drops what was derived from those that are
 * gone. Returned references point into the maps, so they hold until Purge or Clear removes the
 * entry.
 */
#include "engine/render/effects/effect_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/effects/distance_field.h"

namespace engine {

std::shared_ptr<Texture> MakeOutlineTexture(const ImagePixels& src, float width, int& pad, const std::string& name) {
    // The extra pixel keeps the border transparent: the pad is at least width + 1, beyond the
    // width + 0.5 where alpha reaches 0.
    pad = static_cast<int>(std::ceil(width)) + 1;
    const int w = src.width + 2 * pad, h = src.height + 2 * pad;
    std::vector<std::uint8_t> inside(static_cast<std::size_t>(w) * h, 0);
    for (int y = 0; y < src.height; ++y) {
        const std::uint8_t* in = &src.rgba[static_cast<std::size_t>(y) * src.width * 4 + 3];
        std::uint8_t* out = &inside[static_cast<std::size_t>(y + pad) * w + pad];
        for (int x = 0; x < src.width; ++x) out[x] = in[x * 4] >= 128;
    }
    // The edge's alpha by squared distance; from `limit` on it is 0.
    const float reach = width + 0.5f;
    // For width 2, reach is 2.5 and limit is ceil(6.25) + 1 = 8. Squared distance 4 then gives
    // alpha 0.5, stored as 128, and 8 gives 0. Distances are capped at limit, so the limit + 1
    // entries cover every lookup.
    const auto limit = static_cast<std::uint32_t>(std::ceil(reach * reach)) + 1;
    std::vector<std::uint8_t> alphaAt(limit + 1);
    for (std::uint32_t d2 = 0; d2 <= limit; ++d2) {
        float a = std::clamp(reach - std::sqrt(static_cast<float>(d2)), 0.0f, 1.0f);
        alphaAt[d2] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
    std::vector<std::uint32_t> d2 = SquaredDistanceToInside(inside, w, h, limit);
    ImagePixels out;
    out.width = w;
    out.height = h;
    out.rgba.resize_uninitialized(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < d2.size(); ++i) {
        std::uint8_t* p = &out.rgba[i * 4];
        p[0] = p[1] = p[2] = 255;
        p[3] = alphaAt[d2[i]];
    }
    return std::make_shared<Texture>(std::move(out), name);
}

std::shared_ptr<Texture> MakeSilhouetteTexture(const ImagePixels& source, const std::string& name) {
    ImagePixels out = source;
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    return std::make_shared<Texture>(std::move(out), name);
}

const EffectCache::Outline& EffectCache::GetOutline(const std::shared_ptr<Texture>& source, int level, float width) {
    level = std::clamp(level, 0, source->levelCount() - 1);
    // Rounding lets nearly equal widths share a picture: 2.1 becomes 8 quarters, drawn as 2.0. The
    // minimum of 1 keeps a tiny width from becoming 0.
    int quarters = std::max(1, static_cast<int>(std::lround(width * 4)));
    auto& entry = outlines_[{source->id(), level, quarters}];
    if (!entry.outline.texture) {
        entry.source = source;
        entry.outline.texture =
            MakeOutlineTexture(source->Level(level), quarters / 4.0f, entry.outline.pad, source->name() + "#outline");
    }
    return entry.outline;
}

const std::shared_ptr<Texture>& EffectCache::GetSilhouette(const std::shared_ptr<Texture>& source, int level) {
    level = std::clamp(level, 0, source->levelCount() - 1);
    auto& entry = silhouettes_[{source->id(), level}];
    if (!entry.texture) {
        entry.source = source;
        entry.texture = MakeSilhouetteTexture(source->Level(level), source->name() + "#silhouette");
    }
    return entry.texture;
}

void EffectCache::Purge() {
    std::erase_if(outlines_, [](const auto& e) { return e.second.source.expired(); });
    std::erase_if(silhouettes_, [](const auto& e) { return e.second.source.expired(); });
}

}  // namespace engine
