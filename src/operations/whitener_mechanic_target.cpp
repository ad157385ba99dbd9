/*
 * Registers the mouth guard's place as a component and exposes its glow renderer to reflection.
 */
#include "operations/whitener_mechanic_target.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(WhitenerMechanicTarget)

void WhitenerMechanicTarget::Reflect(engine::TypeBuilder<WhitenerMechanicTarget>& t) {
    t.Field("effectSpriteRenderer", &WhitenerMechanicTarget::effectSpriteRenderer);
}

}  // namespace operations
