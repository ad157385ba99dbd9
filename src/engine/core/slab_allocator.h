#pragma once
// Size-class slab allocation for components: objects of one size sit side by side in memory, so
// the frame's walk over behaviours stays in cache. Main thread only, like the rest of the engine.
#include <cstddef>

namespace engine::slab {
void* Allocate(std::size_t size);
void Free(void* p, std::size_t size);
}  // namespace engine::slab
