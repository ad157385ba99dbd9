/*
 * Registers GripOperation so that scene JSON can name it as a component type.
 */
#include "grip_fixture.h"

namespace testing_autoplay {

DENTIST_REGISTER_COMPONENT(GripOperation)

}  // namespace testing_autoplay
