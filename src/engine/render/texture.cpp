#include "engine/render/texture.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};
}

Texture::Texture(ImagePixels pixels, std::string name)
    : base_(std::move(pixels)), name_(std::move(name)), id_(g_nextTextureId++) {}

int Texture::levelCount() const {
    int n = 1;
    for (int s = std::max(base_.width, base_.height); s > 1; s = (s + 1) / 2) ++n;
    return n;
}

const ImagePixels& Texture::Level(int level) const {
    level = std::clamp(level, 0, levelCount() - 1);
    if (level == 0) return base_;
    if (static_cast<int>(levels_.size()) < level) levels_.resize(level);
    auto& slot = levels_[level - 1];
    if (!slot) slot = std::make_unique<ImagePixels>(Downsample(Level(level - 1)));
    return *slot;
}

float Texture::AlphaAt(int x, int y) const {
    if (base_.width == 0 || base_.height == 0) return 0;
    x = std::clamp(x, 0, base_.width - 1);
    y = std::clamp(y, 0, base_.height - 1);
    return base_.rgba[(static_cast<std::size_t>(y) * base_.width + x) * 4 + 3] / 255.0f;
}

ImagePixels Downsample(const ImagePixels& s) {
    ImagePixels d;
    d.width = std::max(1, (s.width + 1) / 2);
    d.height = std::max(1, (s.height + 1) / 2);
    d.rgba.resize(static_cast<std::size_t>(d.width) * d.height * 4);
    for (int y = 0; y < d.height; ++y) {
        for (int x = 0; x < d.width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            int count = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    int sx = std::min(x * 2 + dx, s.width - 1), sy = std::min(y * 2 + dy, s.height - 1);
                    const std::uint8_t* p = &s.rgba[(static_cast<std::size_t>(sy) * s.width + sx) * 4];
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                    ++count;
                }
            std::uint8_t* o = &d.rgba[(static_cast<std::size_t>(y) * d.width + x) * 4];
            for (int c = 0; c < 3; ++c) o[c] = static_cast<std::uint8_t>(sum[3] ? sum[c] / sum[3] : 0);
            o[3] = static_cast<std::uint8_t>(sum[3] / count);
        }
    }
    return d;
}

}  // namespace engine
