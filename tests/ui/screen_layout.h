#pragma once
// Screen boxes of UI elements and phones to lay them out on, for tests that check what a screen
// shows where (nothing covers a face, controls keep clear of each other).
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/rect.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"

namespace testing_ui {

// The box of a UI element's rectangle on the screen, in pixels (origin bottom-left).
inline engine::Rect ScreenBox(const engine::RectTransform& element) {
    const engine::Rect r = element.rect();
    const engine::Vec3 a = element.TransformPoint({r.x, r.y, 0});
    const engine::Vec3 b = element.TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// The screen box of the UI object at `path`, once the canvases are laid out for the screen.
inline engine::Rect ScreenBoxOf(const std::string& path) {
    engine::CanvasSystem::Get().UpdateLayout();
    return ScreenBox(*static_cast<engine::RectTransform*>(engine::GameObject::Find(path)->transform()));
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Phone {
    int width, height;
    bool notched;  // a safe area that keeps clear of the notch and the rounded corners

    // Sizes the current engine's screen (and its safe area) like this phone.
    void Apply() const {
        engine::Screen::Get().SetSize(width, height);
        if (notched) engine::Screen::Get().SimulateSafeArea(engine::Rect{0.054f, 0.056f, 0.892f, 0.888f});
    }
};

inline void PrintTo(const Phone& phone, std::ostream* out) {
    *out << phone.width << "x" << phone.height << (phone.notched ? " notched" : "");
}

// A 16:9 screen, a 19.5:9 one, and the latter with a notch.
inline const Phone kPhones[] = {{1920, 1080, false}, {2340, 1080, false}, {2340, 1080, true}};

}  // namespace testing_ui
