/*
 * Surrounds each engine frame with the work of the display: events, output size and time step
 * before it, screenshots and showing after it. Create picks the backend and Attach must follow
 * before the first frame, since the rest works through the engine pointer it stores. A frame then
 * goes through BeginFrame, FrameStep, the engine's own work and EndFrame. BeginFrame notes the
 * clock and the count of drawn frames, which EndFrame compares with to measure the frame and to
 * see whether anything new was drawn.
 */
#include "app/presentation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/input/pointer_input.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/platform/sdl/performance_clock.h"
#include "engine/platform/sdl/sdl_window_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/core/load_workers.h"
#include "engine/services/screen.h"

namespace app {
namespace {
constexpr double kHeadlessStep = 1.0 / 60.0;
constexpr int kDefaultFrameRate = 60;
// A window nobody has touched for kIdleSeconds runs at kIdleFrameRate at most: the idle
// animations (a patient's sway, a pulsing glow, the hint hand) move slowly and stay smooth at
// that rate, and the first touch brings the full rate back the very next frame.
constexpr double kIdleSeconds = 3;
constexpr int kIdleFrameRate = 20;
constexpr double kLongestStep = 0.1;  // a stalled window does not make the game jump further
}  // namespace

Presentation::Presentation(const PresentationOptions& options) : options_(options) {}

std::unique_ptr<Presentation> Presentation::Create(const PresentationOptions& options, std::string& error) {
    std::unique_ptr<Presentation> p(new Presentation(options));
    if (options.headless)
        p->backend_ = std::make_unique<engine::HeadlessBackend>(options.width, options.height, error);
    else
        p->backend_ = std::make_unique<engine::SdlWindowBackend>("dentist", options.width, options.height,
                                                                 options.fullscreen, error);
    // A backend without a renderer has failed to start; its constructor was given the error string
    // for the reason.
    if (!p->backend_->renderer()) return nullptr;
    return p;
}

// The renderer is taken from the engine before the backend that owns it goes. An attached engine
// must therefore still exist here.
Presentation::~Presentation() {
    if (engine_)
        if (auto* rs = engine_->FindModule<engine::RenderSystem>()) rs->SetTarget(nullptr);
}

void Presentation::Attach(engine::Engine& engine) {
    engine_ = &engine;
    int w = 0, h = 0;
    backend_->OutputSize(w, h);
    // The art scale is set before the engine gets its renderer, so art loaded afterwards fits the
    // output.
    FitArtScale(w, h);
    engine.Module<engine::Screen>().SetSize(w, h, backend_->dpi());
    engine.Module<engine::Screen>().SimulateSafeArea(options_.safeArea);
    engine.Module<engine::RenderSystem>().SetTarget(backend_->renderer(), backend_->outputFormat());
    lastTouched_ = engine::PerformanceTicks();  // the idle rate waits for kIdleSeconds from the start
    engine.Module<engine::RenderSystem>().SetDrawEnabled(!options_.headless);
    engine.Module<engine::RenderSystem>().SetSkipUnchanged(!options_.headless);
    // A window's frames go on while pictures decode; headless runs wait for them and repeat exactly.
    engine::LoadWorkers::SetFramesWait(options_.headless);
    if (auto device = backend_->pointerDevice()) engine.Module<engine::PointerInput>().SetDevice(device);
}

void Presentation::FitArtScale(int width, int height) {
    const int scale = engine::Sprite::ArtScaleFor(width, height, engine::ProjectSettings::Current().referenceResolution);
    // Runs every frame, so only a changed scale is passed on and logged.
    if (scale == artScale_) return;
    artScale_ = scale;
    engine::Sprite::SetArtScale(scale);
    engine::Log::Info("Art at {}x for a {}x{} output", scale, width, height);
}

bool Presentation::ScreenshotDue(double gameTime) const {
    if (options_.screenshotEvery <= 0 || options_.screenshotDir.empty()) return false;
    // With a shot every 0.5 s, the first is due at 0.5 and, once taken, the next at 1.0. The small
    // tolerance catches a sum of 1/60 steps that lands just below the mark.
    return gameTime + 1e-9 >= (shotsTaken_ + 1) * options_.screenshotEvery;
}

bool Presentation::BeginFrame() {
    frameStart_ = engine::PerformanceTicks();
    if (!backend_->PumpEvents()) return false;
    auto& rs = engine_->Module<engine::RenderSystem>();
    if (!options_.headless && window().TakePictureLost()) rs.Invalidate();
    framesDrawnBefore_ = rs.framesDrawn();
    backend_->Apply(engine_->Module<engine::ApplicationSettings>());
    int w = 0, h = 0;
    backend_->OutputSize(w, h);
    FitArtScale(w, h);
    engine_->Module<engine::Screen>().SetSize(w, h, backend_->dpi());
    // Headless frames are drawn only when written out: decide before the frame, from its fixed step.
    if (options_.headless) {
        // Looks ahead to the time this frame will reach. The replay's step is only peeked at,
        // because FrameStep still has to take it.
        shotThisFrame_ = ScreenshotDue(engine_->time().time + nextStep_.value_or(kHeadlessStep));
        engine_->Module<engine::RenderSystem>().SetDrawEnabled(shotThisFrame_);
    }
    return true;
}

double Presentation::FrameStep() {
    // Taking the step also clears it, so a recorded step serves one frame only.
    const std::optional<double> recorded = std::exchange(nextStep_, std::nullopt);
    if (options_.headless) return recorded.value_or(kHeadlessStep);
    int fps = engine_->Module<engine::ApplicationSettings>().targetFrameRate;
    if (fps <= 0) fps = kDefaultFrameRate;
    const std::uint64_t before = engine::PerformanceTicks();
    const engine::Pointer& pointer = engine_->Module<engine::PointerInput>().primary();
    // A release counts as a touch even when the pointer has not moved.
    if (pointer.held || pointer.up || pointer.position.x != pointer.previousPosition.x ||
        pointer.position.y != pointer.previousPosition.y)
        lastTouched_ = before;
    // After 3.5 s without a touch a 60 fps target drops to 20, while a target of 15 stays at 15.
    if (static_cast<double>(before - lastTouched_) / static_cast<double>(engine::PerformanceTicksPerSecond()) > kIdleSeconds)
        fps = std::min(fps, kIdleFrameRate);
    double dt = window().PaceFrame(fps);
    paceWait_ = engine::PerformanceTicks() - before;
    // A replay in a window is still paced, but returns its recorded step unclamped. Otherwise a
    // stall of 0.4 s counts as 0.1 s.
    return recorded.value_or(std::min(dt, kLongestStep));
}

bool Presentation::Resize(int width, int height) {
    // Pictures made for the old renderer go with it.
    auto& rs = engine_->Module<engine::RenderSystem>();
    // The engine lets go of the old renderer before the headless backend replaces it. If no new
    // one results, the target stays null.
    if (options_.headless) rs.SetTarget(nullptr);
    const bool resized = backend_->Resize(width, height);
    if (options_.headless && backend_->renderer()) rs.SetTarget(backend_->renderer());
    return resized;
}

const std::vector<engine::PlatformEvent>& Presentation::platformEvents() const { return backend_->platformEvents(); }

bool Presentation::WriteFrame(const std::string& file) {
    engine::ImagePixels frame;
    std::string error;
    if (!backend_->ReadPixels(frame)) error = "cannot read the frame: " + engine::DisplayBackend::LastError();
    else engine::WritePngFile(file, frame, error);
    if (!error.empty()) {
        engine::Log::Error("Screenshot {}: {}", file, error);
        return false;
    }
    return true;
}

void Presentation::RequestScreenshot(const std::string& fileName) {
    if (!options_.screenshotDir.empty()) requestedShots_.push_back(fileName);
}

// The cast holds only without headless, so callers must check that option first.
engine::SdlWindowBackend& Presentation::window() { return static_cast<engine::SdlWindowBackend&>(*backend_); }

bool Presentation::EndFrame() {
    bool ok = true;
    auto& rs = engine_->Module<engine::RenderSystem>();
    if (!options_.headless) {
        shotThisFrame_ = ScreenshotDue(engine_->time().time);
        // A frame left out as unchanged is not in the renderer: screenshots need it there.
        if ((shotThisFrame_ || !requestedShots_.empty()) && rs.framesDrawn() == framesDrawnBefore_) rs.DrawFrame();
    }
    if (shotThisFrame_) {
        // Counted before writing, so a failed file also moves the next due time on and is not
        // tried again every frame.
        ++shotsTaken_;
        ok = WriteFrame(fmt::format("{}/frame_{:05d}.png", options_.screenshotDir, shotsTaken_));
    }
    if (!requestedShots_.empty()) {
        // A headless frame is drawn only when due for a numbered screenshot.
        if (options_.headless && !shotThisFrame_) rs.DrawFrame();
        // WriteFrame stands left of the && so that one failure does not skip the remaining files.
        for (const std::string& name : requestedShots_) ok = WriteFrame(options_.screenshotDir + "/" + name) && ok;
        requestedShots_.clear();
    }
    // Showing comes after the screenshots have read their pixels, since a renderer's buffer cannot
    // be relied on once presented. An unchanged frame is not shown again.
    if (!options_.headless && rs.framesDrawn() != framesDrawnBefore_) backend_->Present();
    if (options_.frameStats) {
        // The wait in FrameStep is taken out: 16 ms since BeginFrame with 12 ms of pacing counts
        // as 4 ms.
        const std::uint64_t spent = engine::PerformanceTicks() - frameStart_ - paceWait_;
        frameMs_.push_back(1e3 * static_cast<double>(spent) / static_cast<double>(engine::PerformanceTicksPerSecond()));
        paceWait_ = 0;
    }
    return ok;
}

std::string Presentation::FrameStats() const {
    // A copy, because nth_element reorders it. The index is rounded down: with 5 frames p50 takes
    // index 2 and p99 index 3 (from 3.96). No frames give 0.
    std::vector<double> ms = frameMs_;
    auto percentile = [&ms](double p) {
        if (ms.empty()) return 0.0;
        auto at = ms.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(ms.size() - 1));
        std::nth_element(ms.begin(), at, ms.end());
        return *at;
    };
    const double p50 = percentile(0.5), p99 = percentile(0.99);
    const std::string renderer = options_.headless ? "headless" : static_cast<engine::SdlWindowBackend&>(*backend_).rendererName();
    return fmt::format("frames {}, frame_p50_ms {:.2f}, frame_p99_ms {:.2f}, renderer {}", ms.size(), p50, p99, renderer);
}

bool Presentation::Finish() {
    if (options_.screenshot.empty()) return true;
    // Drawn anew, since the last frame may have been skipped as unchanged or, headless, never
    // drawn.
    engine_->Module<engine::RenderSystem>().DrawFrame();
    return WriteFrame(options_.screenshot);
}

}  // namespace app
