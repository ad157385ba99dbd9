/*
 * Turns SDL mouse and finger events into per-pointer states keyed by id, which Sample copies out.
 * HandleEvent converts positions to output pixels with y upwards and calls Press, Move or Release.
 * The sampled and releaseAfterSample flags link the two sides, holding back a release until its
 * press has been reported.
 */
#include "engine/platform/sdl/sdl_pointer_device.h"

namespace engine {
namespace {
constexpr int kMouseId = 0;
// Touch ids follow the mouse's; SDL's finger ids are unique only per touch device.
int TouchId(SDL_TouchID device, SDL_FingerID finger) {
    // The mask keeps 30 bits and the 1 is added after it, so the result is at least 1 and can't
    // equal kMouseId. Device 2 with finger 5 gives 2 * 31 + 5 = 67, so id 68.
    return 1 + static_cast<int>((static_cast<unsigned long long>(device) * 31 + static_cast<unsigned long long>(finger)) & 0x3FFFFFFF);
}
}  // namespace

void SdlPointerDevice::Press(int id, Vec2 p) {
    State& s = pointers_[id];
    s.sample = {id, p, true};
    s.releaseAfterSample = false;
    s.sampled = false;
}

void SdlPointerDevice::Move(int id, Vec2 p) {
    State& s = pointers_[id];
    s.sample.id = id;
    s.sample.position = p;
}

void SdlPointerDevice::Release(int id, Vec2 p) {
    State& s = pointers_[id];
    s.sample.position = p;
    // No Sample has seen this press yet, so it stays pressed and Sample ends it after reporting
    // it.
    if (s.sample.pressed && !s.sampled) s.releaseAfterSample = true;
    else s.sample.pressed = false;
}

void SdlPointerDevice::HandleEvent(const SDL_Event& e, int w, int h, float scale) {
    // Mouse positions are window points from the top: with h 1080 and scale 2, y 100 becomes 880.
    // Finger positions are fractions of the window, so they need no scale.
    auto mouse = [&](int x, int y) { return Vec2{x * scale, h - y * scale}; };
    auto touch = [&](float x, float y) { return Vec2{x * w, h - y * h}; };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that SDL makes up from touches are skipped, or a finger would count
            // twice.
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Press(kMouseId, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                Release(kMouseId, mouse(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) Move(kMouseId, mouse(e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN: Press(TouchId(e.tfinger.touchId, e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERMOTION: Move(TouchId(e.tfinger.touchId, e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y)); break;
        case SDL_FINGERUP: Release(TouchId(e.tfinger.touchId, e.tfinger.fingerId), touch(e.tfinger.x, e.tfinger.y)); break;
        default: break;
    }
}

void SdlPointerDevice::Sample(std::vector<PointerSample>& out) {
    out.clear();
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        State& s = it->second;
        out.push_back(s.sample);
        s.sampled = true;
        if (s.releaseAfterSample) {
            s.sample.pressed = false;
            s.releaseAfterSample = false;
        }
        // A lifted touch is gone; the mouse stays.
        if (it->first != kMouseId && !s.sample.pressed && !out.back().pressed) it = pointers_.erase(it);
        else ++it;
    }
}

}  // namespace engine
