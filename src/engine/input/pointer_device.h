#pragma once
// PointerDevice: where pointer input comes from: the mouse and touch screen (SDL), or a script
// (tests, headless runs, the autoplay player). The input module samples it once a frame.
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct PointerSample {
    int id = 0;         // the mouse is 0; touches have their own ids
    Vec2 position;      // screen pixels, origin bottom-left
    bool pressed = false;
};

class PointerDevice {
public:
    virtual ~PointerDevice() = default;
    // The pointers present now (a mouse is always present; a touch only while it touches).
    virtual void Sample(std::vector<PointerSample>& out) = 0;
};

}  // namespace engine
