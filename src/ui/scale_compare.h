#pragma once
// Two scales count as equal when the squared length of their difference is below 1e-10.
#include "engine/core/math.h"

namespace ui {

inline bool ScalesDiffer(engine::Vec3 a, engine::Vec3 b) {
    const engine::Vec3 d = a - b;
    return engine::Vec3::Dot(d, d) >= 1e-10f;
}

}  // namespace ui
