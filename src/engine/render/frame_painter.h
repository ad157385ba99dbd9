#pragma once
// FramePainter: puts a frame's DrawList on the output, painting only what differs from the frame
// painted before it.
//
// - Damage: calls are compared with the last painted frame's place by place; the pixels a
//   differing call touches (in either frame) are repainted, everything else stays. A pixel no
//   differing call touches meets the same calls in the same order, so it would come out the same.
// - Base: the longest run of first calls that stayed the same over the last frames (the room, the
//   furniture, the chair: what is drawn first and moves least) is drawn once into a texture, and
//   a repainted pixel starts from there instead of drawing those calls again. It is drawn anew
//   only when that run changes (a resize, a scale change, a layer below changing).
// - Cover: a call wholly under a later opaque picture is not drawn.
// - Frames where nothing moves are not painted at all (RenderSystem leaves them out); when only
//   small idle animations run (a blink, a pulsing glow, the hint hand), only their pixels are
//   repainted, at the full frame rate, so they stay as smooth as in play.
//
// The output keeps its pixels between frames: a software renderer's surface does; other renderers
// paint into a frame texture that is copied to the output each frame. The base and frame
// textures have the output's pixel format, so blending into them gives the output's own pixels.
// Without render targets (or with the format unknown) every frame is replayed whole.
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class FramePainter {
public:
    // `outputFormat`: the pixel format of the output (SDL_PIXELFORMAT_UNKNOWN: not known).
    FramePainter(SDL_Renderer* renderer, std::uint32_t outputFormat);
    ~FramePainter();
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;

    void Paint(const DrawList& list);
    // The next frame is painted whole, the base too (the output lost its picture).
    void Invalidate() {
        painted_ = false;
        baseCalls_ = 0;
    }
    // Whether frames are painted straight on the output, which keeps them (a software renderer's
    // surface), rather than copied from a frame texture.
    bool paintsOnOutput() const { return software_; }

    // What the last Paint repainted, in output pixels, and how many first calls the base holds.
    std::int64_t repaintedPixels() const { return repainted_; }
    std::size_t baseCalls() const { return baseCalls_; }

private:
    bool Prepare(int width, int height);
    // The rectangles to repaint, and how many first calls equal the last frame's.
    std::vector<SDL_Rect> Damage(const DrawList& list, std::size_t& samePrefix) const;
    void MarkCovered(const DrawList& list, std::size_t end, std::vector<char>& covered) const;
    void UpdateBase(const DrawList& list, std::size_t samePrefix);
    void PaintRect(const DrawList& list, const SDL_Rect& rect, const std::vector<char>& covered);
    void Remember(const DrawList& list);

    SDL_Renderer* renderer_;
    std::uint32_t format_;
    bool software_ = false;
    bool targets_ = false;
    SDL_Texture* frame_ = nullptr;  // null on a software renderer (it paints on its surface)
    SDL_Texture* base_ = nullptr;
    int width_ = 0, height_ = 0;
    bool painted_ = false;
    SDL_Color clear_{};
    std::vector<std::uint64_t> lastHashes_;
    std::vector<SDL_Rect> lastBounds_;
    std::size_t baseCalls_ = 0;
    std::uint64_t basePrefix_ = 0;
    std::size_t candidate_ = 0;  // the same first calls, and for how many frames running
    int candidateFrames_ = 0;
    std::int64_t repainted_ = 0;
};

}  // namespace engine
