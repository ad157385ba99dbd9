/*
 * Sets up a complete engine for a test without a window: an empty scene, a fixed screen size, a
 * pointer the test drives and a renderer whose pixels can be read back. Tests add objects from
 * JSON, advance game time with Frame, and look at the picture through Draw and PixelAt. Drawing is
 * kept out of the frame loop, so a picture appears when a test asks for one. Error lines are
 * collected on the fixture, and the previous log sink comes back when it is destroyed.
 */
#pragma once
// A headless engine drawing into a 1280x720 off-screen frame, with a scripted pointer, the
// project's sorting layers, and helpers to build objects, read pixels and make plain sprites.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/scene_loader.h"
#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/services/screen.h"

namespace testing_present {

constexpr int kWidth = 1280, kHeight = 720;

struct PresentationFixture : ::testing::Test {
    // Declared first and so destroyed last, after the backend; the destructor therefore detaches
    // the renderer while both still exist.
    engine::Engine engine;
    std::string backendError;
    engine::HeadlessBackend backend{kWidth, kHeight, backendError};
    std::shared_ptr<engine::ScriptedPointer> pointer = std::make_shared<engine::ScriptedPointer>();
    engine::Scene* scene = nullptr;
    std::vector<std::string> errors;
    engine::Log::Sink savedSink;

    PresentationFixture() {
        // The sink captures this fixture and keeps error lines, dropping the other levels. It must
        // be replaced before `errors` is destroyed.
        savedSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        engine::ProjectSettings::Current().Load(DENTIST_DATA_DIR);
        // This loader builds nothing and reports success, so "Test" loads as an empty scene.
        engine.scenes().SetLoader([](engine::Scene&, std::string_view) { return true; });
        engine.scenes().SetBuildList({"Test"});
        scene = engine.scenes().LoadScene("Test");
        engine.Module<engine::Screen>().SetSize(kWidth, kHeight);
        engine.Module<engine::RenderSystem>().SetTarget(backend.renderer());
        engine.Module<engine::RenderSystem>().SetDrawEnabled(false);
        engine.Module<engine::PointerInput>().SetDevice(pointer);
    }
    ~PresentationFixture() override {
        engine.Module<engine::RenderSystem>().SetTarget(nullptr);
        engine::Log::SetSink(std::move(savedSink));
    }

    std::vector<engine::GameObject*> Build(const std::string& json) {
        return engine::SceneLoader::Build(engine::Json::parse(json), "test.json", scene, nullptr);
    }
    void Frame(int n = 1) { engine.RunFrames(n, 1.0 / 60.0); }

    // Draws the current state and returns the pixel at (x, y), y down from the top of the frame.
    engine::Color PixelAt(int x, int y) {
        // The frame is kept between calls. After changing something, a test must call Draw()
        // itself, or it reads the earlier picture.
        if (frame_.rgba.empty()) Draw();
        const std::uint8_t* p = &frame_.rgba[(static_cast<std::size_t>(y) * frame_.width + x) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    void Draw() {
        engine.Module<engine::RenderSystem>().DrawFrame();
        backend.ReadPixels(frame_);
    }

    // A sprite of one colour, `w` x `h` reference pixels (at the art's 2x).
    static std::shared_ptr<engine::Sprite> SolidSprite(int w, int h, engine::Color c = engine::Color::White()) {
        engine::ImagePixels image;
        image.width = w * 2;
        image.height = h * 2;
        image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
        for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
            // Channels must lie in 0..1, as nothing clamps them; the fraction is cut off, so 0.5
            // becomes 127.
            image.rgba[i] = static_cast<std::uint8_t>(c.r * 255);
            image.rgba[i + 1] = static_cast<std::uint8_t>(c.g * 255);
            image.rgba[i + 2] = static_cast<std::uint8_t>(c.b * 255);
            image.rgba[i + 3] = static_cast<std::uint8_t>(c.a * 255);
        }
        return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(std::move(image), "solid"));
    }

    // Screen point (y up) of a world point through the main camera.
    static constexpr float kPixelsPerUnit = kHeight / 10.8f;
    // Holds for a camera centred on the origin that shows 10.8 units of height, 66.67 pixels each:
    // (-5.125, 0.125) gives about (298.3, 368.3).
    static engine::Vec2 ScreenOf(float wx, float wy) { return {kWidth / 2 + wx * kPixelsPerUnit, kHeight / 2 + wy * kPixelsPerUnit}; }

    // A bare object without array brackets, so tests can put it first in their own array; their
    // objects then start at index 1 of what Build returns.
    static constexpr const char* kCamera =
        R"({"name": "Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "fields": {"backgroundColor": "#000000"}}]})";

private:
    engine::ImagePixels frame_;
};

// Alpha is ignored, and each colour channel may differ by just under 0.08, about 20 steps of 255.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f) {
    return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

}  // namespace testing_present
