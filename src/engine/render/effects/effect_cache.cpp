#include "engine/render/effects/effect_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/effects/distance_field.h"

namespace engine {

std::shared_ptr<Texture> MakeOutlineTexture(const Texture& source, float width, int& pad) {
    const ImagePixels& src = source.pixels();
    pad = static_cast<int>(std::ceil(width)) + 1;
    int w = src.width + 2 * pad, h = src.height + 2 * pad;
    std::vector<bool> inside(static_cast<std::size_t>(w) * h, false);
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            inside[static_cast<std::size_t>(y + pad) * w + x + pad] =
                src.rgba[(static_cast<std::size_t>(y) * src.width + x) * 4 + 3] >= 128;
    std::vector<float> d2 = SquaredDistanceToInside(inside, w, h);
    ImagePixels out;
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (std::size_t i = 0; i < d2.size(); ++i) {
        float a = std::clamp(width + 0.5f - std::sqrt(d2[i]), 0.0f, 1.0f);
        out.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(a * 255.0f));
    }
    return std::make_shared<Texture>(std::move(out), source.name() + "#outline");
}

std::shared_ptr<Texture> MakeSilhouetteTexture(const Texture& source) {
    ImagePixels out = source.pixels();
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    return std::make_shared<Texture>(std::move(out), source.name() + "#silhouette");
}

const EffectCache::Outline& EffectCache::GetOutline(const std::shared_ptr<Texture>& source, float width) {
    int quarters = std::max(1, static_cast<int>(std::lround(width * 4)));
    auto& entry = outlines_[{source->id(), quarters}];
    if (!entry.outline.texture) {
        entry.source = source;
        entry.outline.texture = MakeOutlineTexture(*source, quarters / 4.0f, entry.outline.pad);
    }
    return entry.outline;
}

const std::shared_ptr<Texture>& EffectCache::GetSilhouette(const std::shared_ptr<Texture>& source) {
    auto& entry = silhouettes_[source->id()];
    if (!entry.texture) {
        entry.source = source;
        entry.texture = MakeSilhouetteTexture(*source);
    }
    return entry.texture;
}

void EffectCache::Purge() {
    std::erase_if(outlines_, [](const auto& e) { return e.second.source.expired(); });
    std::erase_if(silhouettes_, [](const auto& e) { return e.second.source.expired(); });
}

}  // namespace engine
