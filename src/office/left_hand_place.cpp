/*
 * Passes an object's world position through the accessibility setting, once at creation or
 * whenever MoveToRestingPlace is called directly.
 */
#include "office/left_hand_place.h"

#include "engine/core/transform.h"
#include "shell/accessibility.h"

namespace office {

DENTIST_REGISTER_COMPONENT(LeftHandPlace)

void LeftHandPlace::OnCreate() { MoveToRestingPlace(*transform()); }

void LeftHandPlace::MoveToRestingPlace(engine::Transform& transform) {
    transform.SetPosition(shell::Accessibility::RestingPlace(transform.position()));
}

}  // namespace office
