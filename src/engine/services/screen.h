#pragma once
// Screen: the size of the drawn frame in pixels, its orientation and the safe area (the part not
// covered by notches or rounded corners). The presentation sets the size from the window or the
// off-screen surface; the safe area is the platform's, or a simulated one from the command line.
// ApplicationSettings: what the game asks of the platform (frame rate, multi-touch, screen sleep).
// Both are per-engine modules: Screen::Get() and ApplicationSettings::Get() read the current engine's.
#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/event.h"
#include "engine/core/rect.h"

namespace engine {

enum class ScreenOrientation { Portrait = 1, LandscapeLeft = 3 };

class Screen final : public EngineModule {
public:
    explicit Screen(Engine&) {}
    static Screen& Get();

    int width() const { return width_; }
    int height() const { return height_; }
    float dpi() const { return dpi_; }
    ScreenOrientation orientation() const {
        return height_ > width_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
    }
    // The safe area in pixels, origin bottom-left.
    Rect safeArea() const;

    // Raises `changed` when the width or height is not what it was (a resized window, a turned phone).
    void SetSize(int width, int height, float dpi = 96);
    // A safe area given as fractions of the screen (x, y, width, height in 0..1, origin bottom-left);
    // nothing = the whole screen.
    void SimulateSafeArea(std::optional<Rect> normalised) { simulated_ = normalised; }

    // The screen's size changed: whatever was laid out for the old size lays itself out again.
    Event<> changed;

private:
    int width_ = 1920, height_ = 1080;
    float dpi_ = 96;
    std::optional<Rect> simulated_;
};

// "x,y,w,h" (fractions of the screen) -> a normalised safe area; nothing on malformed text.
std::optional<Rect> ParseSafeArea(const std::string& text);

class ApplicationSettings final : public EngineModule {
public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSleep = -2;

    explicit ApplicationSettings(Engine&);
    static ApplicationSettings& Get();

    // Frames per second a windowed run aims at; -1 = as fast as the display allows.
    int targetFrameRate = -1;
    bool multiTouchEnabled = true;
    // kNeverSleep keeps the screen awake; kSystemSleep leaves it to the system.
    int sleepTimeout = kSystemSleep;
    std::string version;  // the project's version
    bool isPlaying = true;
};

}  // namespace engine
