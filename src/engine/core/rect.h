#pragma once
// Rect: an axis-aligned rectangle, origin at its bottom-left corner (y up).
#include "engine/core/reflection.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    constexpr bool operator==(const Rect&) const = default;
};

// Data: [x, y, width, height].
template <> struct ValueTraits<Rect> {
    static ValueType Describe() { return DescribeFloats<Rect>(4, 4); }
};

}  // namespace engine
