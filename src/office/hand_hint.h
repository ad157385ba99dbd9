#pragma once
// The hand hint: a pointing hand that travels from where it is to a world point and then goes
// home, showing the finger where to go (a tool to its first target, a present to the patient).
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace office {

// Shows the hint and sends it to `point` (world) over HINT_TOOL_ANIMATION_DURATION; then puts it
// back at `homeLocal` (its local position) and hides it.
void SendHandHint(engine::GameObject& hint, engine::Vec3 point, engine::Vec3 homeLocal);
// Stops a travelling hint, hides it and puts it back at `homeLocal`.
void StopHandHint(engine::GameObject& hint, engine::Vec3 homeLocal);

}  // namespace office
