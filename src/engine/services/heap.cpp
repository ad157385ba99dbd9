#include "engine/services/heap.h"

#include <cstdlib>  // defines __GLIBC__ with the C library's headers

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

void ReturnLargeBuffersToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBuffer = 256 * 1024;  // bytes; a fixed threshold also stops its raising
    mallopt(M_MMAP_THRESHOLD, kLargeBuffer);
#endif
}

}  // namespace engine
