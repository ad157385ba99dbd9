#include "tween_fixture.h"

namespace testing_tween {
DENTIST_REGISTER_COMPONENT(FakeGraphic)
}  // namespace testing_tween
