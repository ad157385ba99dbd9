#pragma once
// The tolerance test of the tooth operations: two world positions compared axis by axis.
#include <cmath>

#include "engine/core/math.h"

namespace operations {

// |a.x - b.x| < deviations.x and |a.y - b.y| < deviations.y, both strict.
inline bool WithinDeviations(engine::Vec3 a, engine::Vec3 b, engine::Vec2 deviations) {
    return std::fabs(a.x - b.x) < deviations.x && std::fabs(a.y - b.y) < deviations.y;
}

}  // namespace operations
