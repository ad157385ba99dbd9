/*
 * Holds a picture's pixels and halves them step by step into smaller levels when a caller first
 * asks for one. A texture starts with its pixels or with a future, whose result TakeDecoded moves
 * into base_ for ready() and Level(). Level() builds a missing level from the one above through
 * Downsample, whose rows take an SSE2 path for opaque pixels where there is one and a weighted
 * path for the rest. The const methods fill mutable members without a lock, so calls on one
 * texture must not overlap.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>

#include <fmt/format.h>

#include "engine/core/load_workers.h"
#include "engine/core/log.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace engine {
namespace {
std::atomic<std::uint64_t> g_nextTextureId{1};

constexpr unsigned kMaxAlpha = 4 * 255;  // the alpha of a 2x2 block, summed

// round(n / alpha) for alpha in 1..kMaxAlpha as ((2n + alpha) * table[alpha]) >> 32, exact for any n
// up to 4 * 255 * 255: the table holds 2^32 / (2 alpha) rounded up.
constexpr std::array<std::uint32_t, kMaxAlpha + 1> kHalfReciprocals = [] {
    std::array<std::uint32_t, kMaxAlpha + 1> t{};
    // The largest entry, for alpha 1, is 2^31 + 1 and still fits 32 bits; entry 0 stays 0 and
    // Average never looks it up.
    for (unsigned a = 1; a <= kMaxAlpha; ++a) t[a] = static_cast<std::uint32_t>((std::uint64_t{1} << 32) / (2 * a) + 1);
    return t;
}();

// One pixel of the smaller level from the four it covers (straight RGBA).
inline void Average(const std::uint8_t* p0, const std::uint8_t* p1, const std::uint8_t* p2, const std::uint8_t* p3,
                    std::uint8_t* out) {
    const unsigned alpha = p0[3] + p1[3] + p2[3] + p3[3];
    if (alpha == kMaxAlpha) {  // opaque: a plain mean
        for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((p0[c] + p1[c] + p2[c] + p3[c] + 2) >> 2);
        out[3] = 255;
    } else if (alpha == 0) {
        out[0] = out[1] = out[2] = out[3] = 0;
    } else {  // colour weighted by alpha, so transparent texels do not darken edges
        // 64 bits, because the product below can overflow 32. One texel of colour 200 and alpha
        // 255 beside three clear ones gives weighted 51000, then 102255 / 510, which is 200: the
        // colour survives while the alpha falls to 64.
        const std::uint64_t reciprocal = kHalfReciprocals[alpha];
        for (int c = 0; c < 3; ++c) {
            const unsigned weighted = p0[c] * p0[3] + p1[c] * p1[3] + p2[c] * p2[3] + p3[c] * p3[3];
            out[c] = static_cast<std::uint8_t>(((2 * weighted + alpha) * reciprocal) >> 32);
        }
        out[3] = static_cast<std::uint8_t>((alpha + 2) >> 2);
    }
}

#if defined(__SSE2__) || defined(_M_X64)
// Two pixels of the smaller level from an opaque 4x2 block (16 bytes of each row): the plain mean
// of every channel at once. False, writing nothing, when some of the eight pixels are not opaque.
inline bool AverageOpaquePair(const std::uint8_t* row0, const std::uint8_t* row1, std::uint8_t* out) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row0));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row1));
    constexpr int kAlphaBytes = 0x8888;
    // The AND of the rows is 255 only where both are, and 0x8888 picks bytes 3, 7, 11 and 15, the
    // alphas.
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(a, b), _mm_set1_epi8(-1))) & kAlphaBytes) != kAlphaBytes)
        return false;
    const __m128i zero = _mm_setzero_si128();
    __m128i left = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));    // pixels 0, 1
    __m128i right = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));  // pixels 2, 3
    // Moving the second pixel's sums down onto the first's completes the 2x2 total of each
    // channel, at most 1020, in the low half; the unpack below drops the high half.
    left = _mm_add_epi16(left, _mm_srli_si128(left, 8));
    right = _mm_add_epi16(right, _mm_srli_si128(right, 8));
    __m128i sums = _mm_unpacklo_epi64(left, right);
    // Rounds as Average does, so both paths give the same bytes.
    sums = _mm_srli_epi16(_mm_add_epi16(sums, _mm_set1_epi16(2)), 2);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(sums, sums));
    return true;
}
#else
inline bool AverageOpaquePair(const std::uint8_t*, const std::uint8_t*, std::uint8_t*) { return false; }
#endif

// A row of the smaller level from two source rows; an odd last column counts twice.
void DownsampleRow(const std::uint8_t* row0, const std::uint8_t* row1, int sourceWidth, std::uint8_t* out) {
    int blocks = sourceWidth / 2;
    for (; blocks >= 2; blocks -= 2, row0 += 16, row1 += 16, out += 8) {
        if (AverageOpaquePair(row0, row1, out)) continue;
        Average(row0, row0 + 4, row1, row1 + 4, out);
        Average(row0 + 8, row0 + 12, row1 + 8, row1 + 12, out + 4);
    }
    if (blocks) {
        Average(row0, row0 + 4, row1, row1 + 4, out);
        row0 += 8, row1 += 8, out += 4;
    }
    // The row pointers now stand on the last column: a width of 7 takes one pair, one single block
    // and then this.
    if (sourceWidth % 2) Average(row0, row0, row1, row1, out);
}

}  // namespace

// width_ and height_ are declared before base_, so they are read before the pixels are moved away.
Texture::Texture(ImagePixels pixels, std::string name)
    : width_(pixels.width), height_(pixels.height), base_(std::move(pixels)), name_(std::move(name)),
      id_(g_nextTextureId++) {}

Texture::Texture(int width, int height, std::future<DecodedPicture> decoding, std::string name)
    : width_(width), height_(height), decoding_(std::move(decoding)), name_(std::move(name)),
      id_(g_nextTextureId++) {}

bool Texture::ready() const {
    if (!decoding_.valid()) return true;
    // With framesWait() the poll is skipped and TakeDecoded blocks until the decoding ends.
    if (!LoadWorkers::framesWait() && decoding_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return false;
    TakeDecoded();
    return true;
}

void Texture::TakeDecoded() const {
    // get() also makes the future invalid, which is how ready() and Level() know not to take it
    // again.
    DecodedPicture decoded = decoding_.get();
    // Callers may already have used the size given at construction, so any other size counts as a
    // failure.
    if (decoded.error.empty() && (decoded.pixels.width != width_ || decoded.pixels.height != height_))
        decoded.error = fmt::format("decoded at {} x {} pixels, not {} x {}", decoded.pixels.width,
                                    decoded.pixels.height, width_, height_);
    if (decoded.error.empty()) {
        base_ = std::move(decoded.pixels);
        return;
    }
    Log::Error("Picture '{}': {}; it shows magenta", name_, decoded.error);
    base_ = {width_, height_, {}};
    base_.rgba.resize(static_cast<std::size_t>(width_) * height_ * 4);
    for (std::size_t i = 0; i < base_.rgba.size(); i += 4) {
        base_.rgba[i] = base_.rgba[i + 2] = base_.rgba[i + 3] = 255;
        base_.rgba[i + 1] = 0;
    }
}

bool Texture::opaque() const {
    if (opaque_ < 0) {
        const ImagePixels& p = pixels();
        // An empty picture counts as not opaque.
        bool all = !p.rgba.empty();
        for (std::size_t i = 3; all && i < p.rgba.size(); i += 4) all = p.rgba[i] == 255;
        opaque_ = all ? 1 : 0;
    }
    return opaque_ == 1;
}

int Texture::levelCount() const {
    int n = 1;
    // Rounds up as Downsample does, so 5x3 has four levels: 5x3, 3x2, 2x1 and 1x1.
    for (int s = std::max(width_, height_); s > 1; s = (s + 1) / 2) ++n;
    return n;
}

const ImagePixels& Texture::Level(int level) const {
    level = std::clamp(level, 0, levelCount() - 1);
    if (decoding_.valid()) TakeDecoded();
    if (level == 0) return base_;
    // Growing to the full depth first means the recursive call below never resizes levels_, so
    // slot stays a valid reference.
    if (static_cast<int>(levels_.size()) < level) levels_.resize(level);
    auto& slot = levels_[level - 1];
    if (!slot) slot = std::make_unique<ImagePixels>(Downsample(Level(level - 1)));
    return *slot;
}

ImagePixels Downsample(const ImagePixels& s) {
    ImagePixels d;
    d.width = std::max(1, (s.width + 1) / 2);
    d.height = std::max(1, (s.height + 1) / 2);
    d.rgba.resize_uninitialized(static_cast<std::size_t>(d.width) * d.height * 4);
    const std::size_t stride = static_cast<std::size_t>(s.width) * 4;
    for (int y = 0; y < d.height; ++y) {
        const std::uint8_t* row0 = s.rgba.data() + static_cast<std::size_t>(2 * y) * stride;
        const std::uint8_t* row1 = 2 * y + 1 < s.height ? row0 + stride : row0;  // an odd last row counts twice
        DownsampleRow(row0, row1, s.width, d.rgba.data() + static_cast<std::size_t>(y) * d.width * 4);
    }
    return d;
}

}  // namespace engine
