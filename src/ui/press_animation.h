#pragma once
// The buttons' press animation: scale uniformly to 1 - scaleOffset, then to 1 + scaleOffset, then
// back to 1, each step over `speed` seconds (on a calm screen straight back to 1, no overshoot). `afterFirstStep` runs when the button is smallest,
// `atEnd` when it is back at its size (either may be empty).
#include <functional>

#include "engine/core/transform.h"
#include "engine/tween/sequence.h"

namespace ui {

engine::SequenceHandle PlayPressAnimation(engine::Transform* button, float speed, float scaleOffset,
                                          std::function<void()> afterFirstStep, std::function<void()> atEnd = {});

}  // namespace ui
