// Unrotated pictures on the software renderer are drawn from blit copies (scaled, tinted and
// mirrored ahead): the frame must match SDL's own scaled, modulated blit of the same level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "engine/platform/headless/headless_backend.h"
#include "engine/render/draw_context.h"

namespace {

constexpr int kW = 160, kH = 100;

// The seed is fixed, so each call with the same size gives the same picture and a failure repeats.
std::shared_ptr<engine::Texture> Noise(int w, int h) {
    std::mt19937 rng(11);
    engine::ImagePixels p{w, h, {}};
    p.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    // Every fourth byte is alpha: about a third of them are forced to 255 and the rest are random,
    // so opaque and translucent pixels are mixed.
    for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<std::uint8_t>(i % 4 == 3 && rng() % 3 == 0 ? 255 : rng());
    return std::make_shared<engine::Texture>(std::move(p), "noise");
}

// The error string is declared before the backend because the backend's constructor is handed a
// reference to it. Read returns the frame's own buffer, which the next Read on the same frame
// overwrites.
struct Frame {
    std::string error;
    engine::HeadlessBackend backend{kW, kH, error};
    engine::ImagePixels pixels;
    // The opaque, uneven background makes a wrong alpha show up in the colour channels.
    SDL_Renderer* Clear() {
        SDL_SetRenderDrawColor(backend.renderer(), 30, 120, 200, 255);
        SDL_RenderClear(backend.renderer());
        return backend.renderer();
    }
    const engine::ImagePixels& Read() {
        // SDL may batch render commands; the flush carries them out before the pixels are read.
        SDL_RenderFlush(backend.renderer());
        backend.ReadPixels(pixels);
        return pixels;
    }
};

// Each case is drawn twice on separate frames with the same background, once through DrawContext
// and once with plain SDL calls, and the two frames are compared byte by byte.
TEST(BlitCopies, DrawLikeSdlsOwnModulatedBlit) {
    auto texture = Noise(40, 24);
    struct Case {
        const char* name;
        SDL_FRect rect;
        SDL_Color color;
        bool flipX, flipY;
    } cases[] = {
        {"as it is", {10, 20, 40, 24}, {255, 255, 255, 255}, false, false},
        {"faded, smaller", {12.6f, 8.3f, 28.7f, 17.2f}, {255, 255, 255, 120}, false, false},
        {"tinted, larger", {5, 5, 70.4f, 50}, {250, 140, 30, 200}, false, false},
        {"a smaller level", {30, 30, 15, 9}, {200, 255, 255, 255}, false, false},
        {"mirrored both ways", {20, 10, 60, 36}, {255, 200, 100, 180}, true, true},
        {"mirrored across", {20, 10, 33, 50}, {255, 255, 255, 255}, true, false},
        {"partly off the frame", {-15.5f, 70, 80, 48}, {100, 255, 100, 255}, false, true},
    };
    for (const Case& c : cases) {
        const SDL_FRect& r = c.rect;
        // The order is bottom-left, bottom-right, top-right, top-left, with y down, so the bottom
        // edge is at r.y + r.h.
        const SDL_FPoint corners[4] = {{r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}, {r.x, r.y}};

        Frame engineFrame;
        engine::TextureCache cache(engineFrame.Clear());
        // Without blit copies the comparison would exercise another drawing path and prove nothing
        // about them.
        ASSERT_TRUE(cache.blitsFromCopies());
        engine::DrawContext context(engineFrame.backend.renderer(), cache, kW, kH);
        context.DrawQuad(texture, corners, c.color, c.flipX, c.flipY);
        const engine::ImagePixels& drawn = engineFrame.Read();

        Frame sdlFrame;
        SDL_Renderer* renderer = sdlFrame.Clear();
        // The reference starts from the level the engine picks for this quad, so a difference
        // comes from scaling, tinting or mirroring and not from another source picture.
        const engine::ImagePixels& level = texture->Level(engine::DrawContext::QuadLevel(*texture, corners));
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, level.width, level.height);
        SDL_UpdateTexture(t, nullptr, level.rgba.data(), level.width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_SetTextureColorMod(t, c.color.r, c.color.g, c.color.b);
        SDL_SetTextureAlphaMod(t, c.color.a);
        int flip = (c.flipX ? SDL_FLIP_HORIZONTAL : 0) | (c.flipY ? SDL_FLIP_VERTICAL : 0);
        SDL_RenderCopyExF(renderer, t, nullptr, &r, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        const engine::ImagePixels& expected = sdlFrame.Read();
        SDL_DestroyTexture(t);

        // SDL's modulating blitter and its plain one round differently: a level or two apart.
        int worst = 0;
        long total = 0;
        for (std::size_t i = 0; i < drawn.rgba.size(); ++i) {
            // The bytes are promoted to int before the subtraction, so a negative difference does
            // not wrap.
            int d = std::abs(drawn.rgba[i] - expected.rgba[i]);
            worst = std::max(worst, d);
            total += d;
        }
        // The first limit catches a single bad byte, the second a slight shift over a large area:
        // the frame has 160 * 100 * 4 = 64000 bytes, so the differences must add up to less than
        // 32000.
        EXPECT_LE(worst, 4) << c.name;
        EXPECT_LT(static_cast<double>(total) / drawn.rgba.size(), 0.5) << c.name;
    }
}

TEST(BlitCopies, OnlyThoseDrawnInTheLastFrameAreKept) {
    Frame frame;
    engine::TextureCache cache(frame.Clear());
    engine::DrawContext context(frame.backend.renderer(), cache, kW, kH);
    auto texture = Noise(40, 24);
    const SDL_FPoint corners[4] = {{10, 44}, {50, 44}, {50, 20}, {10, 20}};
    for (int alpha = 250; alpha > 0; alpha -= 10) {  // a fade: a new tint every frame
        // Purge marks the start of a frame here: copies that the frame before did not draw are
        // dropped.
        cache.Purge();
        context.DrawQuad(texture, corners, {255, 255, 255, static_cast<Uint8>(alpha)});
        context.DrawQuad(texture, corners, {255, 255, 255, 255});
        // At most this frame's two copies and the faded one from the frame before; if none were
        // dropped, the 25 steps would leave 26.
        EXPECT_LE(cache.copyCount(), 3u);
    }
    // This was the test's own reference, so the next purge must leave neither the texture nor its
    // copies.
    texture.reset();
    cache.Purge();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(cache.copyCount(), 0u);
}

TEST(BlitCopies, AScaleThatAnimatesDrawsTheCopyItHasAndOneSizeThatHoldsGetsItsOwn) {
    Frame frame;
    engine::TextureCache cache(frame.Clear());
    engine::DrawContext context(frame.backend.renderer(), cache, kW, kH);
    auto texture = Noise(40, 24);
    const auto draw = [&](float width) {
        cache.Purge();
        const SDL_FPoint corners[4] = {{10, 44}, {10 + width, 44}, {10 + width, 20}, {10, 20}};
        context.DrawQuad(texture, corners, {250, 200, 150, 255});
    };
    draw(40);
    // The widths run 41, 42.5 and so on up to 59; none holds for two frames, so the copy made at
    // 40 keeps being stretched.
    for (float width = 41; width < 60; width += 1.5f) {  // a new size every frame
        draw(width);
        EXPECT_EQ(cache.copyCount(), 1u) << width;
    }
    // The first draw at 60 still uses the copy made at 40, which therefore survives the second
    // draw's purge and is counted beside the new one. The third draw's purge finds it unused and
    // drops it.
    draw(60);
    draw(60);  // held for two frames: its own copy
    EXPECT_EQ(cache.copyCount(), 2u);
    draw(60);
    EXPECT_EQ(cache.copyCount(), 1u);  // the first size's copy has gone
    // A new tint is no scale: its copy is made at once, and the frame matches a fresh cache's.
    cache.Purge();
    const SDL_FPoint corners[4] = {{10, 44}, {70, 44}, {70, 20}, {10, 20}};
    // Earlier quads were blended over one another, so the background is repainted before the draw
    // that gets compared.
    frame.Clear();
    context.DrawQuad(texture, corners, {100, 255, 255, 255});
    EXPECT_EQ(cache.copyCount(), 2u);
    const engine::ImagePixels drawn = frame.Read();
    Frame fresh;
    engine::TextureCache freshCache(fresh.Clear());
    engine::DrawContext(fresh.backend.renderer(), freshCache, kW, kH).DrawQuad(texture, corners, {100, 255, 255, 255});
    // Both frames take the same path with a copy of the exact size, so they must be equal with no
    // tolerance.
    EXPECT_TRUE(std::equal(drawn.rgba.data(), drawn.rgba.data() + drawn.rgba.size(), fresh.Read().rgba.data()));
}

}  // namespace
