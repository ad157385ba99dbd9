#pragma once
// Screen boxes of UI elements and phones to lay them out on, for tests that check what a screen
// shows where (nothing covers a face, controls keep clear of each other).
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/rect.h"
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

// A screen of some shape with a safe area (normalised; the whole screen when it has no insets).
struct ScreenShape {
    int width, height;
    engine::Rect safeArea{0, 0, 1, 1};

    void Apply() const {
        engine::Screen::Get().SetSize(width, height);
        engine::Screen::Get().SimulateSafeArea(safeArea);
    }
    // The safe area in pixels.
    engine::Rect SafeBox() const {
        return {safeArea.x * width, safeArea.y * height, safeArea.width * width, safeArea.height * height};
    }
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.width << "x" << shape.height << " safe " << shape.safeArea.x << "," << shape.safeArea.y << ","
         << shape.safeArea.width << "," << shape.safeArea.height;
}

// 4:3, 16:9, 19.5:9 and 21:9 screens, each whole, with a landscape notch and rounded corners, and
// with a notch's strip on the left and the top kept clear.
inline std::vector<ScreenShape> AllScreenShapes() {
    const engine::Rect insets[] = {{0, 0, 1, 1}, {0.054f, 0.056f, 0.892f, 0.888f}, {0.05f, 0, 0.9f, 0.95f}};
    const std::pair<int, int> sizes[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2340, 1080}, {1560, 720}, {2520, 1080}};
    std::vector<ScreenShape> shapes;
    for (auto [w, h] : sizes)
        for (const engine::Rect& safe : insets) shapes.push_back({w, h, safe});
    return shapes;
}

// Slack for rounding, in pixels.
constexpr float kInsideSlack = 0.5f;

inline bool Inside(const engine::Rect& box, const engine::Rect& area) {
    return box.x >= area.x - kInsideSlack && box.y >= area.y - kInsideSlack &&
           box.x + box.width <= area.x + area.width + kInsideSlack &&
           box.y + box.height <= area.y + area.height + kInsideSlack;
}

}  // namespace testing_ui
