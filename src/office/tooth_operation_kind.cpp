/*
 * Gets an operation kind's name from the engine's enum-name lookup.
 */
#include "office/tooth_operation_kind.h"

#include "engine/core/enum_names.h"

namespace office {

std::string ToString(EToothOperation operation) { return engine::EnumToString(operation); }

}  // namespace office
