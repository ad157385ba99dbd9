/*
 * Runs two independent things on one object: an endless swing built from tweens that start one
 * another, and a per-frame countdown that decides whether the image is drawn. The swing goes on
 * while the image is hidden, so the hand appears at whatever angle it has reached. OnCreate has to
 * store the starting delay before the first Tick, because idle time is measured from it.
 */
#include "ui/hand_tap_hint.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/pointer_input.h"
#include "engine/tween/transform_tweens.h"
#include "shell/accessibility.h"

namespace ui {

namespace {
constexpr float kIdleSeconds = 3;
constexpr float kFirstSwingDegrees = -60;
constexpr float kSwingSeconds = 0.5f;
}  // namespace

DENTIST_REGISTER_COMPONENT(HandTapHint)

void HandTapHint::Reflect(engine::TypeBuilder<HandTapHint>& t) {
    t.Field("delay", &HandTapHint::delay).Field("view", &HandTapHint::view);
}

void HandTapHint::OnCreate() {
    view = GetComponent<engine::Image>();
    SetShown(false);
    startDelayValue = delay;
}

void HandTapHint::OnStart() { TapHintAnimation(kFirstSwingDegrees); }

void HandTapHint::TapHintAnimation(float offset) {
    const engine::Vec3 euler = transform()->eulerAngles();
    engine::Ref<HandTapHint> self(this);
    // The target is relative to the current angle: from z = 0 the first swing ends at -60 degrees,
    // and the next adds 60 and comes back to 0.
    engine::DORotate(transform(), {euler.x, euler.y, euler.z + offset},
                     shell::Accessibility::PulseSeconds(kSwingSeconds)).OnComplete([self, offset] {
        if (HandTapHint* hint = self.Get()) hint->TapHintAnimation(-offset);
    });
}

// The distance from the starting value is the idle time, so a delay of 3 run down to 0 and one of
// 10 run down to 7 both give 3 seconds.
bool HandTapHint::CheckDelay() const { return std::abs(startDelayValue - delay) >= kIdleSeconds; }

void HandTapHint::Tick() {
    delay -= static_cast<float>(engine::Time::Get().deltaTime);
    const engine::PointerInput& input = engine::PointerInput::Get();
    if (input.touchCount() > 0 || input.held()) {
        isScreenTouched = true;
        SetShown(false);
        // Resetting before CheckDelay makes the difference 0, so the hint hidden by this touch is
        // not shown again in the same frame.
        delay = startDelayValue;
    }
    if (CheckDelay()) {
        SetShown(true);
        isScreenTouched = false;
    }
}

void HandTapHint::SetShown(bool shown) {
    if (engine::Image* image = view.Get()) image->SetEnabled(shown);
}

}  // namespace ui
