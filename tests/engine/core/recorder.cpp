/*
 * Defines the journal pointer recorders share, null until a fixture sets it, and registers the
 * component.
 */
#include "engine/core/core_fixture.h"

namespace testing_core {
std::vector<std::string>* Recorder::journal = nullptr;
DENTIST_REGISTER_COMPONENT(Recorder)
}  // namespace testing_core
