#pragma once
// Polygons in a picture's unit square (u right, v up, 0..1), for effects drawn as geometry:
// the visible sector of a radial arc or radial fill, and the shine band.
#include <vector>

#include "engine/core/math.h"

namespace engine {

// The part of the unit square inside a sector around its centre: the centre first, then points
// along the border. Angles in degrees, clockwise from 12 o'clock; `sweep` in 0..360 runs clockwise
// from `start` (or counter-clockwise when `clockwise` is false). Empty when sweep <= 0.
std::vector<Vec2> SectorPolygon(float startDegrees, float sweepDegrees, bool clockwise = true);

// A convex polygon cut to the side where a*u + b*v + c >= 0.
std::vector<Vec2> ClipPolygon(const std::vector<Vec2>& polygon, float a, float b, float c);

// Triangle indices of a convex polygon (a fan from its first point).
std::vector<int> FanIndices(int pointCount, int firstIndex = 0);

}  // namespace engine
