#pragma once
// ScriptedPointer: a pointer moved by code. Press, move and release between frames; each state
// holds until changed, so a tap is Press, a frame, Release, a frame.
#include <map>

#include "engine/input/pointer_device.h"

namespace engine {

class ScriptedPointer final : public PointerDevice {
public:
    void Press(Vec2 screenPosition, int id = 0);
    void MoveTo(Vec2 screenPosition, int id = 0);
    void Release(int id = 0);
    bool IsPressed(int id = 0) const;

    void Sample(std::vector<PointerSample>& out) override;

private:
    std::map<int, PointerSample> pointers_;
};

}  // namespace engine
