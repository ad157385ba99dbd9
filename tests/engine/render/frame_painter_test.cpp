// Painting only what changed gives, frame after frame, the very pixels of replaying each frame
// whole; and little is repainted when little moves. Pictures are copied at their own size, as the
// engine does on a software renderer (its blit copies): SDL's scaled software blits sample
// differently when a clip cuts them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/frame_painter.h"

namespace engine {
namespace {

constexpr int kWidth = 320, kHeight = 200;

struct Item {
    bool copy;
    float x, y, w, h;
    SDL_Color color;
    int picture;  // 0 opaque, 1 see-through, 2 the opaque background
};

// A software renderer on a surface of its own, with the two pictures uploaded to it.
struct Output {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* pictures[3] = {Picture(16, 16, false), Picture(16, 16, true), Picture(kWidth, kHeight, false)};

    SDL_Texture* Picture(int w, int h, bool seeThrough) {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            rgba[i * 4] = static_cast<std::uint8_t>(i * 7);
            rgba[i * 4 + 1] = static_cast<std::uint8_t>(255 - i);
            rgba[i * 4 + 2] = static_cast<std::uint8_t>(i * 3);
            rgba[i * 4 + 3] = seeThrough ? static_cast<std::uint8_t>(i) : 255;
        }
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(t, nullptr, rgba.data(), w * 4);
        return t;
    }
    ~Output() {
        for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Fill(DrawList& list, const std::vector<Item>& items) const {
        list.Begin({20, 30, 40, 255}, kWidth, kHeight);
        for (const Item& i : items) {
            if (i.copy) {
                const float w = i.picture == 2 ? kWidth : 16, h = i.picture == 2 ? kHeight : 16;
                list.AddCopy(pictures[i.picture], static_cast<std::uint64_t>(i.picture + 1), SDL_BLENDMODE_BLEND,
                             {i.x, i.y, w, h}, 0, i.color, i.picture != 1);
                continue;
            }
            const SDL_Vertex v[3] = {{{i.x, i.y}, i.color, {0, 0}},
                                     {{i.x + i.w, i.y + i.h / 3}, i.color, {0, 0}},
                                     {{i.x + i.w / 4, i.y + i.h}, i.color, {0, 0}}};
            list.AddGeometry(nullptr, 0, SDL_BLENDMODE_BLEND, v, 3, nullptr, 0);
        }
    }
};

bool SamePixels(const Output& a, const Output& b) {
    return std::memcmp(a.surface->pixels, b.surface->pixels, static_cast<std::size_t>(a.surface->pitch) * kHeight) == 0;
}

TEST(FramePainter, PaintsTheSamePixelsAsWholeFramesAndLittleWhenLittleMoves) {
    Output painted, whole;
    FramePainter painter(painted.renderer, painted.surface->format->format);
    std::vector<Item> items = {{true, 0, 0, 0, 0, {255, 255, 255, 255}, 2}};
    for (int i = 0; i < 24; ++i)
        items.push_back({i % 3 != 0, 10.0f + 13 * i + (i % 3 == 0 ? 0.5f : 0), 8.0f + 7 * (i % 9), 20.0f + i, 14.0f + 2 * (i % 5),
                         {static_cast<Uint8>(90 + 6 * i), 200, static_cast<Uint8>(40 + 8 * i), static_cast<Uint8>(120 + 5 * i)},
                         i % 2});
    for (int i = 0; i < 3; ++i) items.push_back({true, 101.0f + 5 * i, 50.0f + 3 * i, 0, 0, {255, 255, 255, 255}, 0});  // opaque ones over some
    DrawList listPainted, listWhole;
    auto frame = [&](const char* what) {
        SCOPED_TRACE(what);
        painted.Fill(listPainted, items);
        whole.Fill(listWhole, items);
        painter.Paint(listPainted);
        listWhole.Replay(whole.renderer);
        ASSERT_TRUE(SamePixels(painted, whole));
    };
    for (int f = 0; f < 3; ++f) frame("still");
    EXPECT_EQ(painter.repaintedPixels(), 0);
    EXPECT_EQ(painter.baseCalls(), items.size());

    for (int f = 0; f < 12; ++f) {
        items[20].x += 1;  // one small thing moving near the top
        items[21].y += 0.25f;
        frame("one moves");
        EXPECT_LT(painter.repaintedPixels(), kWidth * kHeight / 8);
    }
    EXPECT_EQ(painter.baseCalls(), 20u) << "what lies under the moving ones comes from the base";

    items[3].color.a = 60;  // low in the order: the base holds less from now on
    frame("a low one changes");
    items.erase(items.begin() + 7);
    frame("one goes");
    items.push_back({false, 5.5f, 150.25f, 40, 30, {10, 250, 10, 200}, 0});
    frame("one comes");
    items.back().x = 200;
    items[0].color = {200, 200, 255, 255};
    items[2].x = 100;
    frame("everything changes");
    painter.Invalidate();
    SDL_RenderClear(painted.renderer);  // the output lost its picture
    frame("after losing the picture");
}

}  // namespace
}  // namespace engine
