#pragma once
// Exact squared Euclidean distance transform (Felzenszwalb and Huttenlocher): for every pixel,
// the squared distance to the nearest "inside" pixel. Linear in the number of pixels.
#include <vector>

namespace engine {

// `inside` is width*height flags, rows top to bottom; returns width*height squared distances.
std::vector<float> SquaredDistanceToInside(const std::vector<bool>& inside, int width, int height);

}  // namespace engine
