#pragma once
// SdlPointerDevice: the mouse and the touch screen, from SDL events. A press and release that
// both arrive between two samples still show as pressed for one frame.
#include <SDL.h>

#include <map>

#include "engine/input/pointer_device.h"

namespace engine {

class SdlPointerDevice final : public PointerDevice {
public:
    // outputWidth/outputHeight: the drawn frame in pixels; pointsToPixels: window points to pixels.
    void HandleEvent(const SDL_Event& event, int outputWidth, int outputHeight, float pointsToPixels);
    void Sample(std::vector<PointerSample>& out) override;

private:
    struct State {
        PointerSample sample;
        bool releaseAfterSample = false;  // released before the press was ever sampled
        bool sampled = false;
    };
    void Press(int id, Vec2 p);
    void Move(int id, Vec2 p);
    void Release(int id, Vec2 p);
    std::map<int, State> pointers_;
};

}  // namespace engine
