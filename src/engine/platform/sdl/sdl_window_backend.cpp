/*
 * Opens the window in stages (video subsystem, window, renderer), each of which can fail with a
 * reason in `error`; the destructor undoes the stages that were reached. PumpEvents sorts SDL's
 * events into key and focus changes, the lost-picture flag and input for the pointer device.
 * Present shows what was drawn, and PaceFrame sleeps and measures against lastFrame_. PumpEvents,
 * Resize and ToggleFullscreen pass window_ straight to SDL, so they need a backend whose window
 * was opened.
 */
#include "engine/platform/sdl/sdl_window_backend.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/platform/frame_loop.h"
#include "engine/platform/sdl/performance_clock.h"
#include "engine/platform/sdl/sdl_pointer_device.h"
#include "engine/services/screen.h"

namespace engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height, bool fullscreen,
                                   std::string& error)
    : pointer_(std::make_shared<SdlPointerDevice>()) {
#if defined(__linux__) && !defined(__ANDROID__)
    // No display at all: say so before SDL probes its drivers and prints their complaints.
    auto unset = [](const char* name) { const char* v = SDL_getenv(name); return !v || !*v; };
    // A variable that is set but empty counts as unset. SDL_VIDEODRIVER alone is enough to go on,
    // so a run without a display can still ask for a driver such as "dummy".
    if (unset("DISPLAY") && unset("WAYLAND_DISPLAY") && unset("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (DISPLAY is not set)";
        return;
    }
#endif
    // Without these two hints SDL also reports a touch as a mouse event and the reverse, and one
    // finger would reach the pointer device twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return;
    }
    // Set as soon as the subsystem is up, so that the destructor also quits it after the early
    // returns below.
    videoStarted_ = true;
    // Without a display SDL falls back to drivers that show nothing; only take them when asked for.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on";
        return;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    // The window stays open on this failure; the destructor closes it.
    if (!renderer_) error = std::string("cannot draw into the window (") + SDL_GetError() + ")";
    SDL_RendererInfo info;
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) rendererName_ = info.name;
    // Gives the first PaceFrame a starting point; from 0 it would return a huge time step.
    lastFrame_ = PerformanceTicks();
}

SdlWindowBackend::~SdlWindowBackend() {
    // The renderer goes before the window it draws into, and both before the subsystem. SDL counts
    // subsystem starts, so video that other code started stays up.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::shared_ptr<PointerDevice> SdlWindowBackend::pointerDevice() { return pointer_; }

float SdlWindowBackend::dpi() {
    float ddpi = 0;
    int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
    // A failed query or a density of 0 falls through to 96, so callers can divide by the result.
    if (SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0) return ddpi;
    return 96;
}

void SdlWindowBackend::ToggleFullscreen() {
    // The desktop flag contains the plain full-screen bit, so either kind of full screen counts as
    // full here.
    bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindowBackend::PumpEvents() {
    int outW = 0, outH = 0, winW = 1, winH = 1;
    OutputSize(outW, outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    // Output pixels per window point: a 1280-point window with a 2560-pixel output gives 2. The
    // sizes are read once and serve the whole batch of events.
    float scale = winW > 0 ? static_cast<float>(outW) / static_cast<float>(winW) : 1.0f;
    bool running = true;
    // platformEvents_ holds one pump's changes only, so a reader has to take them before the next
    // call.
    platformEvents_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A quit does not end the loop: the events queued behind it are still handled.
        if (e.type == SDL_QUIT) running = false;
        else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                               e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            pictureLost_ = true;
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            platformEvents_.push_back({PlatformEvent::Kind::FocusGained});
        else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            platformEvents_.push_back({PlatformEvent::Kind::FocusLost});
        else if ((e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) && !e.key.repeat) {
            const bool down = e.type == SDL_KEYDOWN;
            platformEvents_.push_back({down ? PlatformEvent::Kind::KeyDown : PlatformEvent::Kind::KeyUp, e.key.keysym.sym});
            // Repeats were filtered out above, so holding F11 down toggles once. The key is still
            // recorded like the others.
            if (down && e.key.keysym.sym == SDLK_F11) ToggleFullscreen();
        } else pointer_->HandleEvent(e, outW, outH, scale);
    }
    return running;
}

bool SdlWindowBackend::Resize(int width, int height) {
    int outW = 0, outH = 0, winW = 1, winH = 1;
    OutputSize(outW, outH);
    SDL_GetWindowSize(window_, &winW, &winH);
    // The window's size is in points; a high-DPI output has more pixels than points.
    const double scale = winW > 0 && outW > 0 ? static_cast<double>(outW) / winW : 1.0;
    // With 2 pixels per point, a request for 1920 x 1080 pixels becomes 960 x 540 points; adding
    // 0.5 rounds to the nearest point.
    SDL_SetWindowSize(window_, static_cast<int>(width / scale + 0.5), static_cast<int>(height / scale + 0.5));
    pictureLost_ = true;
    return true;
}

std::uint32_t SdlWindowBackend::outputFormat() {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return SDL_PIXELFORMAT_UNKNOWN;
    // Only the software renderer is tied to the window's own format.
    return info.flags & SDL_RENDERER_SOFTWARE ? SDL_GetWindowPixelFormat(window_) : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

void SdlWindowBackend::Present() {
    SDL_RenderPresent(renderer_);
    FramePresented();
}

void SdlWindowBackend::Apply(const ApplicationSettings& settings) {
    // sleepTimeout_ starts at 0, so a first setting of 0 returns here and leaves SDL's screen
    // saver state alone.
    if (settings.sleepTimeout == sleepTimeout_) return;
    sleepTimeout_ = settings.sleepTimeout;
    if (sleepTimeout_ == ApplicationSettings::kNeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

// At 50 fps a frame lasts 20 ms: if 12 ms have gone since lastFrame_, it sleeps 8 ms. A frame that
// took longer is not waited for.
double SdlWindowBackend::PaceFrame(int fps) {
    const double frequency = static_cast<double>(PerformanceTicksPerSecond());
    auto since = [&](std::uint64_t from) { return static_cast<double>(PerformanceTicks() - from) / frequency; };
    // Sleeps to the frame's start: the system's timer wakes within a fraction of a millisecond,
    // so there is nothing to spin for. In the browser each frame is the page's animation callback.
    if (fps > 0 && !LoopSetsThePace())
        if (double wait = 1.0 / fps - since(lastFrame_); wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    // Taken after the sleep, so the returned time includes the wait.
    double dt = since(lastFrame_);
    lastFrame_ = PerformanceTicks();
    return dt;
}

}  // namespace engine
