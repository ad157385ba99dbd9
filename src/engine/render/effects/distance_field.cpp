#include "engine/render/effects/distance_field.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr double kFar = 1e20;

// One-dimensional transform of f (n samples) into d, with scratch buffers v and z.
void Transform1D(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
    const double inf = std::numeric_limits<double>::infinity();
    auto intersect = [&](int q, int p) {
        return ((f[q] + static_cast<double>(q) * q) - (f[p] + static_cast<double>(p) * p)) / (2.0 * (q - p));
    };
    int k = 0;
    v[0] = 0;
    z[0] = -inf;
    z[1] = inf;
    for (int q = 1; q < n; ++q) {
        double s = intersect(q, v[k]);
        while (s <= z[k]) {
            --k;
            s = intersect(q, v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = inf;
    }
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[k + 1] < q) ++k;
        double dq = static_cast<double>(q - v[k]);
        d[q] = dq * dq + f[v[k]];
    }
}

}  // namespace

std::vector<float> SquaredDistanceToInside(const std::vector<bool>& inside, int width, int height) {
    std::vector<double> grid(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < grid.size(); ++i) grid[i] = inside[i] ? 0.0 : kFar;
    int n = std::max(width, height);
    std::vector<double> f(n), d(n), z(n + 1);
    std::vector<int> v(n);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) f[y] = grid[static_cast<std::size_t>(y) * width + x];
        Transform1D(f.data(), d.data(), height, v, z);
        for (int y = 0; y < height; ++y) grid[static_cast<std::size_t>(y) * width + x] = d[y];
    }
    for (int y = 0; y < height; ++y) {
        double* row = &grid[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) f[x] = row[x];
        Transform1D(f.data(), d.data(), width, v, z);
        for (int x = 0; x < width; ++x) row[x] = d[x];
    }
    return std::vector<float>(grid.begin(), grid.end());
}

}  // namespace engine
