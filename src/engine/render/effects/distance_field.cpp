#include "engine/render/effects/distance_field.h"

#include <algorithm>

namespace engine {
namespace {

// Scratch of the one-dimensional transform: the parabolas of the lower envelope and where each
// starts to be the lowest, as the fraction start / span (span > 0), kept in integers so that the
// comparisons are exact.
struct Envelope {
    std::vector<int> site;
    std::vector<std::int64_t> start, span;
    explicit Envelope(int n) : site(n), start(n), span(n) {}
};

// d[q] = min over p of (q - p)^2 + f[p], for q in 0..n-1.
void Transform1D(const std::uint32_t* f, std::uint32_t* d, int n, Envelope& e) {
    auto height = [&](int p) { return static_cast<std::int64_t>(f[p]) + static_cast<std::int64_t>(p) * p; };
    int k = 0;
    e.site[0] = 0;
    for (int q = 1; q < n; ++q) {
        // The parabolas of q and of the top site meet at (height(q) - height(p)) / (2 (q - p)).
        std::int64_t start = 0, span = 0;
        for (;;) {
            const int p = e.site[k];
            start = height(q) - height(p);
            span = 2 * static_cast<std::int64_t>(q - p);
            if (k == 0 || start * e.span[k] > e.start[k] * span) break;
            --k;  // q's parabola is lower everywhere the top one was
        }
        ++k;
        e.site[k] = q;
        e.start[k] = start;
        e.span[k] = span;
    }
    const int last = k;
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (k < last && e.start[k + 1] < q * e.span[k + 1]) ++k;
        const std::int64_t dq = q - e.site[k];
        d[q] = static_cast<std::uint32_t>(dq * dq + f[e.site[k]]);
    }
}

}  // namespace

std::vector<std::uint32_t> SquaredDistanceToInside(const std::vector<std::uint8_t>& inside, int width, int height,
                                                   std::uint32_t limit) {
    const std::size_t w = static_cast<std::size_t>(width);
    std::vector<std::uint32_t> out(w * height);
    if (out.empty()) return out;
    // Rows to the nearest inside pixel of the same column, a sweep down and one up over whole rows
    // (`none` where a column has none).
    const std::uint32_t none = static_cast<std::uint32_t>(width + height);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &inside[y * w];
        std::uint32_t* row = &out[y * w];
        const std::uint32_t* above = y ? row - w : nullptr;
        for (std::size_t x = 0; x < w; ++x) row[x] = in[x] ? 0 : above ? std::min(above[x] + 1, none) : none;
    }
    for (int y = height - 2; y >= 0; --y) {
        std::uint32_t* row = &out[y * w];
        const std::uint32_t* below = row + w;
        for (std::size_t x = 0; x < w; ++x) row[x] = std::min(row[x], below[x] + 1);
    }
    // Along the rows, from the squares of those (capped at `limit`).
    std::vector<std::uint32_t> f(w);
    Envelope envelope(width);
    for (int y = 0; y < height; ++y) {
        std::uint32_t* row = &out[y * w];
        std::uint32_t nearest = limit;
        for (std::size_t x = 0; x < w; ++x) {
            const std::uint64_t rows = row[x];
            f[x] = rows >= none ? limit : static_cast<std::uint32_t>(std::min<std::uint64_t>(rows * rows, limit));
            nearest = std::min(nearest, f[x]);
        }
        if (nearest >= limit) {
            std::fill(row, row + w, limit);
            continue;
        }
        Transform1D(f.data(), row, width, envelope);
    }
    return out;
}

}  // namespace engine
