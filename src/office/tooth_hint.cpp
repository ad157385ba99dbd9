/*
 * Registers ToothHint, a data holder that Tooth looks up in OnStart.
 */
#include "office/tooth_hint.h"

namespace office {

DENTIST_REGISTER_COMPONENT(ToothHint)

}  // namespace office
