/*
 * Searches a level's operation list for one kind; a null list contains nothing.
 */
#include "office/level_info.h"

#include <algorithm>

namespace office {

bool LevelInfo::ContainsOperation(EToothOperation operation) const {
    return Operations && std::find(Operations->begin(), Operations->end(), operation) != Operations->end();
}

}  // namespace office
