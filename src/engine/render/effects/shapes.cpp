/*
 * Computes polygons in the unit square with no drawing of its own. SectorPolygon and ClipPolygon
 * produce outlines in order around their edge, and FanIndices turns such an outline into
 * triangles, which works because the centre or any corner of a convex shape can serve as the fan's
 * hub.
 */
#include "engine/render/effects/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where a ray from the centre at `degrees` (clockwise from up) leaves the unit square.
Vec2 BorderPoint(float degrees) {
    float r = degrees * kDeg2Rad;
    Vec2 d{std::sin(r), std::cos(r)};
    // Scales the direction until its larger component is 0.5, which is the border: 45 degrees
    // gives (1, 1), 0 gives (0.5, 1).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return {0.5f + d.x * t, 0.5f + d.y * t};
}

}  // namespace

std::vector<Vec2> SectorPolygon(float start, float sweep, bool clockwise) {
    std::vector<Vec2> out;
    if (sweep <= 0) return out;
    sweep = std::min(sweep, 360.0f);
    const float dir = clockwise ? 1.0f : -1.0f;
    out.push_back({0.5f, 0.5f});
    out.push_back(BorderPoint(start));
    // The square's corners lie at 45 + 90k degrees: add those the sweep passes, in sweep order.
    std::vector<float> corners;
    for (int k = 0; k < 4; ++k) {
        float along = dir * (45.0f + 90.0f * k - start);
        // The second fmod brings negative remainders into 0..360. With start 90 and sweep 270
        // clockwise, the corners lie 315, 45, 135 and 225 along, so the first is skipped.
        along = std::fmod(std::fmod(along, 360.0f) + 360.0f, 360.0f);
        if (along > 0 && along < sweep) corners.push_back(along);
    }
    std::sort(corners.begin(), corners.end());
    for (float along : corners) out.push_back(BorderPoint(start + dir * along));
    out.push_back(BorderPoint(start + dir * sweep));
    return out;
}

std::vector<Vec2> ClipPolygon(const std::vector<Vec2>& polygon, float a, float b, float c) {
    std::vector<Vec2> out;
    const std::size_t n = polygon.size();
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 p = polygon[i], q = polygon[(i + 1) % n];
        float fp = a * p.x + b * p.y + c, fq = a * q.x + b * q.y + c;
        if (fp >= 0) out.push_back(p);
        // The ends lie on different sides here, so fp - fq is never 0. With fp = 0.25 and fq =
        // -0.75 the cut is a quarter of the way from p to q.
        if ((fp >= 0) != (fq >= 0)) out.push_back(p + (q - p) * (fp / (fp - fq)));
    }
    return out;
}

std::vector<int> FanIndices(int pointCount, int firstIndex) {
    std::vector<int> out;
    for (int i = 1; i + 1 < pointCount; ++i) {
        out.push_back(firstIndex);
        out.push_back(firstIndex + i);
        out.push_back(firstIndex + i + 1);
    }
    return out;
}

}  // namespace engine
