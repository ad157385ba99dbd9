#pragma once
// AutoplaySettings: how the built-in player moves and how long it waits. Read once, at first use,
// from config/Autoplay.json; a value the file lacks keeps the default below.
#include "engine/core/reflection.h"

namespace autoplay {

struct AutoplaySettings {
    // Finger speeds, in screen heights per second: the finger slows down as it nears its goal
    // (distance times approachRate), never beyond the bounds.
    float maxFingerSpeed = 1.2f;
    float minFingerSpeed = 0.05f;
    float approachRate = 8.0f;
    // A goal this close (in pixels) counts as reached.
    float arrivalPixels = 2.0f;
    // How long a tap keeps the finger down.
    float tapSeconds = 0.1f;
    // A press that got no answer (the button still there, the tool not picked) is tried again
    // after this long.
    float retrySeconds = 2.0f;
    // A level not won within this much game time (counted from the previous win, or the start)
    // ends the run as a failure.
    float levelTimeLimitSeconds = 180.0f;
    // Screenshot moments, in game time: how long after the present was given it is shown in the
    // patient's hands; how long the tool works on a spot before it is shown.
    float presentInHandsShotSeconds = 0.5f;
    float toolAtWorkShotSeconds = 0.1f;

    static const AutoplaySettings& Get();
    static void Reflect(engine::TypeBuilder<AutoplaySettings>& t);
};

}  // namespace autoplay
