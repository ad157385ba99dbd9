#pragma once
// The colours of braces; data names them as spelled here.

namespace operations {

enum class BraceType { Blue = 0, Green = 1, Red = 2, Violet = 3, Yellow = 4 };

}  // namespace operations
