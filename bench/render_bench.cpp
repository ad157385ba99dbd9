// Headless software drawing through the engine against the same work done with SDL directly:
//   render_300_sprites_ratio: one 1280x720 frame of 300 rotated, tinted, alpha-blended sprites,
//     painted whole, over the same 300 quads drawn with raw SDL_RenderGeometry;
//   cold_start_ratio: engine start to the first drawn frame of the showcase scene (backend,
//     project, scene, art) with every picture decoded, over only reading and decoding the same
//     PNG and JSON files.
// The two sides of each ratio run in turns.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/load_workers.h"
#include "engine/services/screen.h"
#include "figures.h"

namespace {

namespace fs = std::filesystem;
constexpr int kWidth = 1280, kHeight = 720, kSprites = 300;

// A 96x96 soft disc, drawn 1:1 (pixelScale 1 at 66.67 pixels per unit on a 720-pixel screen).
std::shared_ptr<engine::Sprite> DiscSprite() {
    // The vector starts zeroed, four RGBA bytes per pixel, 96 * 96 * 4 = 36864 in all.
    engine::ImagePixels image{96, 96, std::vector<std::uint8_t>(96 * 96 * 4)};
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            // 47.5 is the middle of pixels 0 to 95, and d is the distance from it in radii of 48
            // pixels, so an edge midpoint gets about 0.99 and a corner about 1.4.
            float d = std::hypot(x - 47.5f, y - 47.5f) / 48.0f;
            std::uint8_t* p = &image.rgba[(y * 96 + x) * 4];
            p[0] = 250;
            // The two gradients end at 120 + 95 = 215 and 90 + 95 = 185, so neither wraps in a
            // byte.
            p[1] = static_cast<std::uint8_t>(120 + x);
            p[2] = static_cast<std::uint8_t>(90 + y);
            // Alpha fades with the square of the distance: d = 0.5 gives 255 * 0.75, stored as
            // 191. The d < 1 test keeps the corners from producing a negative value, whose
            // conversion to an unsigned byte would be undefined.
            p[3] = static_cast<std::uint8_t>(d < 1 ? 255 * (1 - d * d) : 0);
        }
    return std::make_shared<engine::Sprite>(std::make_shared<engine::Texture>(std::move(image), "disc"),
                                            engine::Vec2{0.5f, 0.5f}, kHeight / 10.8f, 1.0f);
}

// One sprite's position in world units, rotation and tint, in the form both sides of the
// comparison start from.
struct Placement {
    float x, y, degrees;
    engine::Color color;
};

// The fixed seed makes every call return the same list, so the engine and the raw side draw
// identical scenes. Braced initialisers run left to right, so the seven random numbers of a
// placement are consumed in a set order. Centres fall within 9 units across and 5 up or down,
// inside the 19.2 by 10.8 units that 1280x720 covers at 66.67 pixels per unit.
std::vector<Placement> Placements() {
    std::mt19937 rng(42);
    std::uniform_real_distribution<float> u(0, 1);
    std::vector<Placement> out;
    for (int i = 0; i < kSprites; ++i)
        out.push_back({(u(rng) - 0.5f) * 18, (u(rng) - 0.5f) * 10, u(rng) * 360,
                       {0.5f + u(rng) / 2, 0.5f + u(rng) / 2, 0.5f + u(rng) / 2, 0.5f + u(rng) * 0.4f}});
    return out;
}

// The engine's side: the 300 sprites as scene objects, each frame painted whole.
struct EngineSprites {
    // Declaration order matters: error must exist before backend is given it, and rs is looked up
    // in an engine that is already built.
    engine::Engine engine;
    std::string error;
    engine::HeadlessBackend backend{kWidth, kHeight, error};
    engine::RenderSystem& rs = engine.Module<engine::RenderSystem>();

    EngineSprites() {
        engine.Module<engine::Screen>().SetSize(kWidth, kHeight);
        rs.SetTarget(backend.renderer(), backend.outputFormat());
        auto* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>();
        // One sprite, and so one texture, is shared by all the renderers, as the raw side shares
        // its single SDL texture.
        auto sprite = DiscSprite();
        for (const Placement& p : Placements()) {
            auto* o = engine::GameObject::Create("Sprite");
            o->transform()->SetPosition({p.x, p.y, 0});
            o->transform()->SetLocalEulerAngles({0, 0, p.degrees});
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->sprite = sprite;
            r->color = p.color;
        }
    }
    // Members are destroyed in reverse order, the backend before the engine, so the render system
    // has to let go of the renderer here while it still exists.
    ~EngineSprites() { rs.SetTarget(nullptr); }
    void Draw() {
        rs.Invalidate();  // the whole frame, as if every sprite had moved
        rs.DrawFrame();
    }
};

// The plain side: the same quads with raw SDL_RenderGeometry.
struct RawSprites {
    std::string error;
    engine::HeadlessBackend backend{kWidth, kHeight, error};
    SDL_Texture* texture = nullptr;
    std::vector<SDL_Vertex> quads;

    RawSprites() {
        SDL_Renderer* r = backend.renderer();
        auto sprite = DiscSprite();
        const engine::ImagePixels& pixels = sprite->texture()->pixels();
        // A static texture is filled once, before timing starts; the pitch passed with the pixels
        // is 96 * 4 = 384 bytes a row.
        texture = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
        SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        // Half of the 96-pixel picture, which keeps the quads at 1:1 like the engine's sprites.
        const float half = 48;
        for (const Placement& p : Placements()) {
            float c = std::cos(p.degrees * engine::kDeg2Rad), s = std::sin(p.degrees * engine::kDeg2Rad);
            // World units become pixels around the screen centre, with y negated because SDL's y
            // grows downwards. For example x = 4.5 gives 640 + 300 = 940, and y = 2 gives 360 -
            // 133.3 = 226.7.
            float cx = kWidth / 2 + p.x * kHeight / 10.8f, cy = kHeight / 2 - p.y * kHeight / 10.8f;
            SDL_Color color = engine::ToSdlColor(p.color);
            // Each row is an x and y offset with y upwards, then u and v. The lower corners take v
            // = 1, so the first image row ends up at the top.
            const float corners[4][4] = {{-half, -half, 0, 1}, {half, -half, 1, 1}, {half, half, 1, 0}, {-half, half, 0, 0}};
            // Rotates each corner counterclockwise, then flips y for the screen. At 90 degrees (c
            // = 0, s = 1) the lower left corner (-48, -48) moves to cx + 48, cy + 48, the lower
            // right.
            for (const auto& k : corners)
                quads.push_back({{cx + k[0] * c - k[1] * s, cy - (k[0] * s + k[1] * c)}, color, {k[2], k[3]}});
        }
    }
    // Runs before the backend member, and with it the renderer that owns the texture, is
    // destroyed.
    ~RawSprites() { SDL_DestroyTexture(texture); }
    void Draw() {
        SDL_Renderer* r = backend.renderer();
        // Two triangles that share the diagonal from corner 0 to corner 2.
        const int indices[6] = {0, 1, 2, 0, 2, 3};
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        // Sprite i owns the vertices from i * 4 to i * 4 + 3, so sprite 2 starts at vertex 8. The
        // corners were appended in that order, and one call is made per sprite.
        for (int i = 0; i < kSprites; ++i) SDL_RenderGeometry(r, texture, &quads[i * 4], 4, indices, 6);
        // SDL queues draw commands; without the flush the timing could stop before the queued
        // quads were drawn.
        SDL_RenderFlush(r);
    }
};

// Both sides are built here, outside the timed lambdas, so only the Draw calls are measured.
void BM_Render300Sprites_EngineVsRawGeometry(benchmark::State& state) {
    EngineSprites engineSide;
    RawSprites raw;
    bench::RunInterleaved(state, [&] { return bench::Seconds([&] { engineSide.Draw(); }); },
                          [&] { return bench::Seconds([&] { raw.Draw(); }); });
}
BENCHMARK(BM_Render300Sprites_EngineVsRawGeometry)->Unit(benchmark::kMillisecond);

// The art paths a scene names: every string that is the path of a rendered PNG.
void CollectArt(const engine::Json& j, std::set<std::string>& out) {
    // Walks arrays and objects recursively; iterating an object yields its values, so keys are not
    // considered. The set keeps a picture named twice from being decoded twice by the baseline.
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        std::error_code ec;
        // The path check comes first, so an unsafe string never reaches the file system. With the
        // error code, a failed lookup counts as no file instead of throwing.
        if (engine::Resources::IsSafePath(s) && fs::exists(engine::ArtFile(s), ec)) out.insert(s);
    } else if (j.is_structured()) {
        for (const auto& e : j) CollectArt(e, out);
    }
}

void ColdStartEngine() {
    // Each run has to start without resources cached by the one before, or it would not be a cold
    // start.
    engine::Resources::ClearCache();
    engine::Engine engine;
    std::string error;
    engine::HeadlessBackend backend(kWidth, kHeight, error);
    engine::ProjectSettings::Current().Load(engine::Resources::dataRoot().string());
    engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
    engine.Module<engine::Screen>().SetSize(kWidth, kHeight);
    auto& rs = engine.Module<engine::RenderSystem>();
    rs.SetTarget(backend.renderer(), backend.outputFormat());
    rs.SetDrawEnabled(false);
    engine.scenes().LoadUnlistedScene("engine_showcase");
    engine.Step(1.0 / 60.0);
    rs.DrawFrame();
    // Waiting inside the timed function makes this side pay for its pending decodes, as the file
    // side pays for each of its own.
    engine::LoadWorkers::WaitIdle();  // the pictures the frame did not draw yet
    rs.SetTarget(nullptr);
}

// The baseline: it reads the project, the scene, the pictures and their import records without
// starting an engine. DoNotOptimize stops the compiler from dropping results nobody uses.
void ColdStartDecodeFiles(const std::set<std::string>& art) {
    const fs::path data = engine::Resources::dataRoot();
    std::string error;
    benchmark::DoNotOptimize(engine::Resources::ReadJson(data / "project.json", error));
    benchmark::DoNotOptimize(engine::Resources::ReadJson(data / "scenes/engine_showcase.json", error));
    for (const std::string& path : art) {
        engine::ImagePixels pixels;
        engine::ReadImageFile(engine::ArtFile(path), pixels, error);
        benchmark::DoNotOptimize(pixels.rgba.data());
        // The record's name is the whole art path plus a suffix, so "a/b" is looked up as
        // art/a/b.import.json. A picture without one is simply decoded alone.
        fs::path record = data / "art" / (path + ".import.json");
        std::error_code ec;
        if (fs::exists(record, ec)) benchmark::DoNotOptimize(engine::Resources::ReadJson(record, error));
    }
}

// The art list is gathered once before timing, so searching the scene for paths costs neither side
// anything.
void BM_ColdStart_EngineVsDecodeFiles(benchmark::State& state) {
    std::string error;
    auto scene = engine::Resources::ReadJson(engine::Resources::dataRoot() / "scenes/engine_showcase.json", error);
    std::set<std::string> art;
    if (scene) CollectArt(*scene, art);
    bench::RunInterleaved(state, [] { return bench::Seconds(ColdStartEngine); },
                          [&] { return bench::Seconds([&] { ColdStartDecodeFiles(art); }); });
}
BENCHMARK(BM_ColdStart_EngineVsDecodeFiles)->Unit(benchmark::kMillisecond);

}  // namespace

// Results are looked up by the benchmark function's name, so renaming the function means changing
// this string too; the same holds for the figure below.
BENCH_FIGURE("render_300_sprites_ratio", [](const bench::Results& r) {
    return bench::InterleavedRatio(r, "BM_Render300Sprites_EngineVsRawGeometry");
});
BENCH_FIGURE("cold_start_ratio", [](const bench::Results& r) {
    return bench::InterleavedRatio(r, "BM_ColdStart_EngineVsDecodeFiles");
});
