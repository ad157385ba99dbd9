#pragma once
// SdlWindowBackend: a resizable, high-DPI aware SDL window drawn with SDL's renderer (accelerated
// when available, SDL's software renderer otherwise). F11 toggles full screen. It paces frames to
// the application's frame rate and feeds the mouse and touch events to its pointer device.
#include <memory>
#include <string>
#include <utility>

#include "engine/render/display_backend.h"

struct SDL_Window;

namespace engine {

class SdlPointerDevice;

class SdlWindowBackend final : public DisplayBackend {
public:
    // On failure `renderer()` is null and `error` is a one-line reason.
    SdlWindowBackend(const std::string& title, int width, int height, bool fullscreen, std::string& error);
    ~SdlWindowBackend() override;
    SdlWindowBackend(const SdlWindowBackend&) = delete;
    SdlWindowBackend& operator=(const SdlWindowBackend&) = delete;

    SDL_Renderer* renderer() override { return renderer_; }
    // A software renderer draws on the window's surface; an accelerated one takes any format.
    std::uint32_t outputFormat() override;
    float dpi() override;
    std::shared_ptr<PointerDevice> pointerDevice() override;
    bool PumpEvents() override;
    // Asks for a window of that many pixels (the window manager has the last word).
    bool Resize(int width, int height) override;
    void Present() override;
    void Apply(const ApplicationSettings& settings) override;

    // Waits so frames come no faster than `framesPerSecond` (<= 0: no wait) and returns the real
    // time since the previous call, in seconds. In the browser it never waits: every frame is an
    // animation callback of the page, which sets the pace.
    double PaceFrame(int framesPerSecond);
    void ToggleFullscreen();
    // True once after the window lost its picture (uncovered, resized): the next frame must draw.
    bool TakePictureLost() { return std::exchange(pictureLost_, false); }
    // SDL's name of the renderer in use ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::shared_ptr<SdlPointerDevice> pointer_;
    bool videoStarted_ = false;
    std::uint64_t lastFrame_ = 0;
    int sleepTimeout_ = 0;
    bool pictureLost_ = true;
    std::string rendererName_;
};

}  // namespace engine
