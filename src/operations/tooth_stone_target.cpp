/*
 * Registers the tartar spot component; its behaviour is inherited unchanged from ToothSpotTarget.
 */
#include "operations/tooth_stone_target.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothStoneTarget)

}  // namespace operations
