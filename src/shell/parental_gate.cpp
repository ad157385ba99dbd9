/*
 * Registers the ParentalGate component; derived classes supply ShowCaptcha.
 */
#include "shell/parental_gate.h"

namespace shell {

DENTIST_REGISTER_COMPONENT(ParentalGate)

}  // namespace shell
