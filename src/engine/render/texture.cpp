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

ImagePixels Downsample(const ImagePixels& s) {
    ImagePixels d;
    d.width = std::max(1, (s.width + 1) / 2);
    d.height = std::max(1, (s.height + 1) / 2);
    d.rgba.resize(static_cast<std::size_t>(d.width) * d.height * 4);
    const std::size_t stride = static_cast<std::size_t>(s.width) * 4;
    for (int y = 0; y < d.height; ++y) {
        const std::uint8_t* row0 = &s.rgba[static_cast<std::size_t>(std::min(2 * y, s.height - 1)) * stride];
        const std::uint8_t* row1 = &s.rgba[static_cast<std::size_t>(std::min(2 * y + 1, s.height - 1)) * stride];
        std::uint8_t* out = &d.rgba[static_cast<std::size_t>(y) * d.width * 4];
        for (int x = 0; x < d.width; ++x, out += 4) {
            const int x0 = 2 * x * 4, x1 = std::min(2 * x + 1, s.width - 1) * 4;
            const std::uint8_t* p[4] = {row0 + x0, row0 + x1, row1 + x0, row1 + x1};
            unsigned alpha = p[0][3] + p[1][3] + p[2][3] + p[3][3];
            if (alpha == 4 * 255) {  // opaque: a plain mean
                for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((p[0][c] + p[1][c] + p[2][c] + p[3][c] + 2) >> 2);
                out[3] = 255;
            } else if (alpha == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
            } else {  // colour weighted by alpha, so transparent texels do not darken edges
                float inv = 1.0f / static_cast<float>(alpha);
                for (int c = 0; c < 3; ++c)
                    out[c] = static_cast<std::uint8_t>(
                        (p[0][c] * p[0][3] + p[1][c] * p[1][3] + p[2][c] * p[2][3] + p[3][c] * p[3][3]) * inv + 0.5f);
                out[3] = static_cast<std::uint8_t>((alpha + 2) >> 2);
            }
        }
    }
    return d;
}

}  // namespace engine
