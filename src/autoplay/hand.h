#pragma once
// Hand: the player's finger on a scripted pointer. It lands on a point, slides to a goal at a
// finger's pace (fast far away, slowing down near the goal) and lifts; a tap is a landing held for
// a moment and lifted by itself. The pointer sees each change at the next frame's input.
#include <memory>

#include "engine/core/math.h"

namespace engine {
class ScriptedPointer;
}

namespace autoplay {

struct HandSettings {
    // Speeds in screen heights per second; the approach rate is per second.
    float maxSpeed = 1.2f;
    float minSpeed = 0.05f;
    float approachRate = 8.0f;
    float arrivalPixels = 2.0f;
    float tapSeconds = 0.1f;
};

class Hand {
public:
    Hand(std::shared_ptr<engine::ScriptedPointer> pointer, const HandSettings& settings);

    // Puts the finger down at a screen point; it stays there until told to move.
    void Press(engine::Vec2 at);
    // Puts the finger down and lifts it again after the tap time.
    void Tap(engine::Vec2 at);
    // While down: slide towards this screen point from now on.
    void SlideTo(engine::Vec2 goal);
    void Release();

    // Once a frame, after the frame's presses and goals: moves the finger for the next frame
    // (`dt` seconds on a screen `screenHeight` pixels high) and lifts a finished tap.
    void Update(double dt, float screenHeight);

    bool isDown() const { return down_; }
    // A tap still in progress.
    bool isTapping() const { return tapLeft_ > 0; }
    bool AtGoal() const;
    engine::Vec2 position() const { return position_; }
    // Seconds since the finger went down (0 while up).
    double downSeconds() const { return downSeconds_; }

private:
    std::shared_ptr<engine::ScriptedPointer> pointer_;
    HandSettings settings_;
    engine::Vec2 position_, goal_;
    bool down_ = false;
    // Down, but the pointer has not reported it yet: the finger keeps still and time does not count.
    bool fresh_ = false;
    double tapLeft_ = 0;
    double downSeconds_ = 0;
};

}  // namespace autoplay
