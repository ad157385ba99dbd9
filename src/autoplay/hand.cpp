/*
 * Turns presses, goals and releases into calls on the scripted pointer. Press and Release reach
 * the pointer at once, while SlideTo only records a goal; time passes, taps run out and the finger
 * travels in Update alone.
 */
#include "autoplay/hand.h"

#include <algorithm>

#include "engine/input/scripted_pointer.h"

namespace autoplay {
namespace {
// Frame steps summed up (and float settings) miss a round time by a little.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

Hand::Hand(std::shared_ptr<engine::ScriptedPointer> pointer, const HandSettings& settings)
    : pointer_(std::move(pointer)), settings_(settings) {}

void Hand::Press(engine::Vec2 at) {
    position_ = goal_ = at;
    down_ = fresh_ = true;
    tapLeft_ = 0;
    downSeconds_ = 0;
    pointer_->Press(at);
}

void Hand::Tap(engine::Vec2 at) {
    Press(at);
    // The floor keeps a tap setting of zero from leaving tapLeft_ at 0, which would mean a plain
    // press that nobody lifts.
    tapLeft_ = std::max<double>(settings_.tapSeconds, 1e-6);
}

void Hand::SlideTo(engine::Vec2 goal) {
    if (down_) goal_ = goal;
}

void Hand::Release() {
    if (!down_) return;
    down_ = fresh_ = false;
    tapLeft_ = 0;
    downSeconds_ = 0;
    goal_ = position_;
    pointer_->Release();
}

bool Hand::AtGoal() const { return engine::Vec2::Distance(position_, goal_) <= settings_.arrivalPixels; }

void Hand::Update(double dt, float screenHeight) {
    if (!down_) return;
    // The first Update after a press only clears the flag. With a 0.1 s tap and 0.05 s frames, the
    // finger lifts in the third Update, not the second.
    if (fresh_) {
        fresh_ = false;
        return;
    }
    downSeconds_ += dt;
    if (tapLeft_ > 0) {
        tapLeft_ -= dt;
        if (tapLeft_ <= kTimeTolerance) Release();
        return;
    }
    const engine::Vec2 toGoal = goal_ - position_;
    const float distance = toGoal.Length();
    if (distance <= 0) return;
    // With the defaults on a screen 1000 pixels high, 500 pixels away asks for 4000 per second and
    // is held to 1200, 100 away gives 800, and 2 away gives 16, raised to 50. std::clamp needs
    // minSpeed to be no greater than maxSpeed.
    const float speed = std::clamp(distance * settings_.approachRate, settings_.minSpeed * screenHeight,
                                   settings_.maxSpeed * screenHeight);
    const float step = speed * static_cast<float>(dt);
    // A step that would overshoot lands exactly on the goal, so the finger does not swing around
    // it.
    position_ = step >= distance ? goal_ : position_ + toGoal * (step / distance);
    pointer_->MoveTo(position_);
}

}  // namespace autoplay
