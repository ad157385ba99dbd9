/*
 * Chains scale tweens and optional callbacks into one sequence and returns its handle at once,
 * while the animation is still to play. The scales are absolute, not relative to the button's
 * current one, so the button ends at 1 whatever it started from.
 */
#include "ui/press_animation.h"

#include "engine/tween/transform_tweens.h"
#include "shell/accessibility.h"

namespace ui {

engine::SequenceHandle PlayPressAnimation(engine::Transform* button, float speed, float scaleOffset,
                                          std::function<void()> afterFirstStep, std::function<void()> atEnd) {
    engine::SequenceHandle sequence = engine::NewSequence();
    sequence.Append(engine::DOScale(button, 1 - scaleOffset, speed));
    if (afterFirstStep) sequence.AppendCallback(std::move(afterFirstStep));
    // A calm screen's buttons settle back without bouncing past their size.
    if (!shell::Accessibility::Is(shell::AccessOption::CalmScreen))
        sequence.Append(engine::DOScale(button, 1 + scaleOffset, speed));
    // With speed 0.1 and scaleOffset 0.2 the button passes 0.8 and 1.2 and is back at 1 after 0.3
    // seconds, or after 0.2 without the overshoot.
    sequence.Append(engine::DOScale(button, 1.0f, speed));
    if (atEnd) sequence.AppendCallback(std::move(atEnd));
    return sequence;
}

}  // namespace ui
