/*
 * Keeps the drawn frame's size, scales a simulated safe area to it on request, and parses the text
 * form of such an area.
 */
#include "engine/services/screen.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/project.h"

namespace engine {

Screen& Screen::Get() { return Engine::Current()->Module<Screen>(); }

void Screen::SetSize(int width, int height, float dpi) {
    const int w = std::max(width, 1), h = std::max(height, 1);
    dpi_ = dpi;
    // A change of dpi alone is stored but raises nothing.
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    changed.Raise();
}

Rect Screen::safeArea() const {
    if (!simulated_) return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
    const Rect& n = *simulated_;
    return {n.x * width_, n.y * height_, n.width * width_, n.height * height_};
}

std::optional<Rect> ParseSafeArea(const std::string& text) {
    Rect r;
    char tail = 0;
    // The extra %c catches trailing text: "0,0,1,1x" converts five items, not four, and is
    // refused.
    if (std::sscanf(text.c_str(), "%f,%f,%f,%f%c", &r.x, &r.y, &r.width, &r.height, &tail) != 4) return std::nullopt;
    auto unit = [](float v) { return v >= 0 && v <= 1; };
    // The slack of 0.0001 lets sums such as 0.1 + 0.9 pass despite float rounding.
    if (!unit(r.x) || !unit(r.y) || r.width <= 0 || r.height <= 0 || r.x + r.width > 1.0001f ||
        r.y + r.height > 1.0001f)
        return std::nullopt;
    return r;
}

ApplicationSettings::ApplicationSettings(Engine&) : version(ProjectSettings::Current().version) {}

ApplicationSettings& ApplicationSettings::Get() { return Engine::Current()->Module<ApplicationSettings>(); }

}  // namespace engine
