// The SDL pointer device: mouse and touch events to pointer samples, without losing quick taps.
#include <gtest/gtest.h>

#include "engine/platform/sdl/sdl_pointer_device.h"

namespace {

// The event starts zeroed, so its `which` is 0 and it counts as a real mouse until a test sets
// SDL_TOUCH_MOUSEID.
SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(SdlPointerDevice, AClickBetweenTwoSamplesStillShowsAsPressedOnce) {
    engine::SdlPointerDevice device;
    std::vector<engine::PointerSample> s;
    device.HandleEvent(Button(SDL_MOUSEBUTTONDOWN, 100, 50), 800, 600, 2.0f);  // window points at 2x pixels
    device.HandleEvent(Button(SDL_MOUSEBUTTONUP, 100, 50), 800, 600, 2.0f);
    // Press and release have both arrived by now; the press must still show here, and the release
    // only in the next sample.
    device.Sample(s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_TRUE(s[0].pressed);
    // x is 100 * 2 = 200; y is 50 * 2 = 100 down, so 600 - 100 = 500 up.
    EXPECT_EQ(s[0].position, engine::Vec2(200, 500));  // y up from the bottom of the frame
    device.Sample(s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_FALSE(s[0].pressed);
}

TEST(SdlPointerDevice, TouchesComeAndGoAndSyntheticMouseEventsAreIgnored) {
    engine::SdlPointerDevice device;
    std::vector<engine::PointerSample> s;
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    down.tfinger.fingerId = 3;
    down.tfinger.x = 0.25f;
    down.tfinger.y = 0.25f;
    device.HandleEvent(down, 800, 600, 1.0f);
    SDL_Event fake = Button(SDL_MOUSEBUTTONDOWN, 10, 10);
    // SDL gives this id to mouse events it makes from touches; counting one would add a second
    // sample for the same finger.
    fake.button.which = SDL_TOUCH_MOUSEID;
    device.HandleEvent(fake, 800, 600, 1.0f);
    device.Sample(s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_NE(s[0].id, 0);
    // Finger coordinates run from 0 to 1: 0.25 * 800 = 200, and 600 - 0.25 * 600 = 450.
    EXPECT_EQ(s[0].position, engine::Vec2(200, 450));
    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    device.HandleEvent(up, 800, 600, 1.0f);
    // A lifted finger is reported once as not pressed and then disappears.
    device.Sample(s);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_FALSE(s[0].pressed);
    device.Sample(s);
    EXPECT_TRUE(s.empty());
}

}  // namespace
