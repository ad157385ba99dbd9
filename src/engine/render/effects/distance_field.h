#pragma once
// Exact squared Euclidean distance transform (Felzenszwalb and Huttenlocher): for every pixel,
// the squared distance to the nearest "inside" pixel. Linear in the number of pixels.
#include <cstdint>
#include <vector>

namespace engine {

// `inside` is width*height flags (non-zero: inside), rows top to bottom. Returns width*height
// squared distances, exact below `limit` and `limit` wherever the distance is that or more (rows
// wholly that far cost next to nothing).
std::vector<std::uint32_t> SquaredDistanceToInside(const std::vector<std::uint8_t>& inside, int width, int height,
                                                   std::uint32_t limit);

}  // namespace engine
