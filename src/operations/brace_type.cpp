/*
 * Gives the brace colour names, ordered so that a BraceType value indexes its own name.
 */
#include "operations/brace_type.h"

namespace operations {

std::span<const char* const> BraceTypeNames() {
    static const char* const names[] = {"Blue", "Green", "Red", "Violet", "Yellow"};
    return names;
}

}  // namespace operations
