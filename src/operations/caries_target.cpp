/*
 * Registers the caries spot component, whose behaviour is inherited from ToothSpotTarget.
 */
#include "operations/caries_target.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(CariesTarget)

}  // namespace operations
