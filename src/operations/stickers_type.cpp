/*
 * Lists the names in the order of the StickersType values, so index 3 is Tiger in both.
 */
#include "operations/stickers_type.h"

namespace operations {

std::span<const char* const> StickersTypeNames() {
    static const char* const names[] = {"Color", "Gem", "Leopard", "Tiger", "Stickers", "Empty"};
    return names;
}

}  // namespace operations
