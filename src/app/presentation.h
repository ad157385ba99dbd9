#pragma once
// Presentation: the program's side of drawing and input. It picks the backend (a window, or an
// off-screen surface with --headless), hands the engine its renderer, screen size and pointer
// device, decides which frames are drawn (in a window every frame that differs from the one on
// screen; headless only the frames that are written out) and writes the screenshots.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rect.h"

namespace engine {
class DisplayBackend;
struct PlatformEvent;
class SdlWindowBackend;
class Engine;
}  // namespace engine

namespace app {

struct PresentationOptions {
    bool headless = false;
    int width = 1280, height = 720;
    bool fullscreen = false;
    std::string screenshot;        // the last frame, as PNG
    double screenshotEvery = 0;    // seconds of game time between numbered screenshots
    std::string screenshotDir;
    std::optional<engine::Rect> safeArea;  // normalised
    bool frameStats = false;       // print frame times and the renderer at the end
};

class Presentation {
public:
    // Null with a one-line reason when the backend cannot start.
    static std::unique_ptr<Presentation> Create(const PresentationOptions& options, std::string& error);
    ~Presentation();

    void Attach(engine::Engine& engine);
    // Before a frame: platform events (false: the player closed the game) and what to draw.
    bool BeginFrame();
    // The frame's time step: 1/60 s headless, the real time since the last frame in a window,
    // unless a replay set it. A window waits here for the frame's turn.
    double FrameStep();
    // The next frame's step comes from a recording (call before BeginFrame).
    void SetNextStep(double seconds) { nextStep_ = seconds; }
    // Changes the drawn frame's size (before BeginFrame); false when it cannot.
    bool Resize(int width, int height);
    // The key and focus changes of this frame's platform events.
    const std::vector<engine::PlatformEvent>& platformEvents() const;
    // Asks for this frame as a PNG named `fileName` in the screenshot folder, written at EndFrame.
    // Ignored without a screenshot folder.
    void RequestScreenshot(const std::string& fileName);
    // After a frame: numbered and requested screenshots, showing the frame. False when a
    // screenshot failed.
    bool EndFrame();
    // After the last frame: the --screenshot picture. False when it could not be written.
    bool Finish();
    // With frameStats: "frames N, frame_p50_ms X, frame_p99_ms Y, renderer NAME", the time a frame
    // took from its events to its showing, without the pacing wait.
    std::string FrameStats() const;

private:
    explicit Presentation(const PresentationOptions& options);
    bool WriteFrame(const std::string& file);
    bool ScreenshotDue(double gameTime) const;
    // Art loaded from now on comes at the scale that fits this output (a larger window, full
    // screen); pictures already loaded stay until released.
    void FitArtScale(int width, int height);
    engine::SdlWindowBackend& window();

    PresentationOptions options_;
    std::unique_ptr<engine::DisplayBackend> backend_;
    engine::Engine* engine_ = nullptr;
    int artScale_ = 0;
    int shotsTaken_ = 0;
    bool shotThisFrame_ = false;
    std::vector<std::string> requestedShots_;
    std::optional<double> nextStep_;
    std::uint64_t framesDrawnBefore_ = 0;
    std::uint64_t frameStart_ = 0, paceWait_ = 0;
    std::uint64_t lastTouched_ = 0;  // performance counter of the last frame the pointer moved or was held
    std::vector<double> frameMs_;
};

}  // namespace app
