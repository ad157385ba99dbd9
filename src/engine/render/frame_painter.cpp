/*
 * Paints a DrawList by redrawing only the rectangles that differ from the last painted frame.
 * Damage compares the list with the remembered hashes and bounds, UpdateBase keeps a texture of
 * the leading calls that have stopped changing, and PaintRect rebuilds each damaged rectangle from
 * that base and the remaining calls. Remember runs last, because Damage needs the previous frame
 * until then. Without render targets, Paint replays the whole list.
 */
#include "engine/render/frame_painter.h"

#include <algorithm>

namespace engine {
namespace {

// A run of first calls goes into the base once it has stayed the same for this many frames.
constexpr int kBaseSettleFrames = 2;
// Damage rectangles merge when they overlap or when their union is hardly larger than the two
// (kMergeSlack); more than kMostRects become one.
constexpr double kMergeSlack = 1.2;
constexpr std::size_t kMostRects = 8;

bool Empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool Meet(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
std::int64_t Area(const SDL_Rect& r) { return static_cast<std::int64_t>(r.w) * r.h; }
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Two 10x10 squares side by side with a gap of 2 merge (union 220, limit 1.2 * 200 = 240); with a
// gap of 5 they stay apart (250). After a merge the scan restarts, as the grown rectangle may now
// reach ones already passed. The stored rectangles therefore never overlap, and Damage can add up
// their areas.
void AddDamage(std::vector<SDL_Rect>& rects, SDL_Rect r) {
    if (Empty(r)) return;
    for (std::size_t i = 0; i < rects.size();) {
        const SDL_Rect u = Union(rects[i], r);
        if (!Meet(rects[i], r) && static_cast<double>(Area(u)) > kMergeSlack * static_cast<double>(Area(rects[i]) + Area(r))) {
            ++i;
            continue;
        }
        r = u;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        i = 0;
    }
    rects.push_back(r);
    if (rects.size() > kMostRects) {
        SDL_Rect all = rects.front();
        for (const SDL_Rect& x : rects) all = Union(all, x);
        rects.assign(1, all);
    }
}

}  // namespace

FramePainter::FramePainter(SDL_Renderer* renderer, std::uint32_t outputFormat)
    : renderer_(renderer), format_(outputFormat) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    targets_ = outputFormat != SDL_PIXELFORMAT_UNKNOWN && SDL_RenderTargetSupported(renderer);
}

// SDL frees a renderer's textures along with it, so the painter must be destroyed before its
// renderer.
FramePainter::~FramePainter() {
    if (frame_) SDL_DestroyTexture(frame_);
    if (base_) SDL_DestroyTexture(base_);
}

bool FramePainter::Prepare(int width, int height) {
    if (!targets_) return false;
    if (width == width_ && height == height_ && base_) return true;
    if (frame_) SDL_DestroyTexture(frame_);
    if (base_) SDL_DestroyTexture(base_);
    frame_ = base_ = nullptr;
    width_ = width;
    height_ = height;
    // New textures hold nothing usable: this forces a full repaint, and zero calls marks the base
    // as unused.
    painted_ = false;
    baseCalls_ = 0;
    auto make = [&] {
        SDL_Texture* t = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        }
        return t;
    };
    base_ = make();
    // A software renderer gets no frame texture. `frame_` stays null, so Paint draws straight to
    // the output and relies on its pixels lasting between frames.
    if (!software_) frame_ = make();
    if (base_ && (software_ || frame_)) return true;
    targets_ = false;  // this renderer cannot: replay whole frames from now on
    return false;
}

// Calls are compared by position. A changed call damages both its old and its new bounds, so a
// moved picture is also erased where it was. `samePrefix` returns the number of leading calls that
// are unchanged, and stays 0 when everything must be repainted.
std::vector<SDL_Rect> FramePainter::Damage(const DrawList& list, std::size_t& samePrefix) const {
    const SDL_Rect whole{0, 0, list.width(), list.height()};
    const std::size_t n = list.size(), last = lastHashes_.size();
    samePrefix = 0;
    const SDL_Color c = list.clearColor();
    if (!painted_ || c.r != clear_.r || c.g != clear_.g || c.b != clear_.b) return {whole};
    while (samePrefix < std::min(n, last) && list.CallHash(samePrefix) == lastHashes_[samePrefix]) ++samePrefix;
    std::vector<SDL_Rect> rects;
    std::int64_t area = 0;
    for (std::size_t i = samePrefix; i < std::max(n, last); ++i) {
        if (i < n && i < last && list.CallHash(i) == lastHashes_[i]) continue;
        if (i < n) AddDamage(rects, list.Bounds(i));
        if (i < last) AddDamage(rects, lastBounds_[i]);
    }
    for (const SDL_Rect& r : rects) area += Area(r);
    // Past two thirds of the output, one pass over it costs less than many.
    if (3 * area > 2 * Area(whole)) return {whole};
    return rects;
}

// Marks calls whose bounds lie wholly inside the opaque area of one later call before `end`; two
// calls that hide it only together do not count.
void FramePainter::MarkCovered(const DrawList& list, std::size_t end, std::vector<char>& covered) const {
    covered.assign(end, 0);
    for (std::size_t j = end; j-- > 0;) {
        const SDL_Rect& cover = list.OpaqueArea(j);
        if (Empty(cover)) continue;
        for (std::size_t i = 0; i < j; ++i)
            if (!covered[i] && Inside(list.Bounds(i), cover)) covered[i] = 1;
    }
}

void FramePainter::UpdateBase(const DrawList& list, std::size_t samePrefix) {
    // The prefix hash also covers the clear colour, so a change of that drops the base too.
    if (baseCalls_ > 0 && (baseCalls_ > list.size() || list.PrefixHash(baseCalls_ - 1) != basePrefix_)) baseCalls_ = 0;
    // If 40 leading calls match in two successive comparisons, the count reaches 2 and those 40 go
    // into the base.
    candidateFrames_ = samePrefix == candidate_ ? candidateFrames_ + 1 : 1;
    candidate_ = samePrefix;
    if (candidate_ <= baseCalls_ || candidateFrames_ < kBaseSettleFrames) return;
    std::vector<char> covered;
    // Only calls within the base may hide others here, since a later one can change while the base
    // is kept.
    MarkCovered(list, candidate_, covered);
    SDL_SetRenderTarget(renderer_, base_);
    const SDL_Color c = list.clearColor();
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
    for (std::size_t i = 0; i < candidate_; ++i)
        if (!covered[i] && !Empty(list.Bounds(i))) list.Draw(renderer_, i);
    baseCalls_ = candidate_;
    basePrefix_ = list.PrefixHash(baseCalls_ - 1);
}

void FramePainter::PaintRect(const DrawList& list, const SDL_Rect& rect, const std::vector<char>& covered) {
    // The clip keeps blended calls from being drawn a second time over pixels outside the
    // rectangle that are already finished.
    SDL_RenderSetClipRect(renderer_, &rect);
    if (baseCalls_ > 0) {
        SDL_RenderCopy(renderer_, base_, &rect, &rect);
    } else {
        const SDL_Color c = list.clearColor();
        // A fill is used because SDL_RenderClear ignores the clip rectangle and would wipe the
        // rest of the frame.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &rect);
    }
    for (std::size_t i = baseCalls_; i < list.size(); ++i)
        if (!covered[i] && Meet(list.Bounds(i), rect)) list.Draw(renderer_, i);
    repainted_ += Area(rect);
}

void FramePainter::Remember(const DrawList& list) {
    lastHashes_.resize(list.size());
    lastBounds_.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        lastHashes_[i] = list.CallHash(i);
        lastBounds_[i] = list.Bounds(i);
    }
    clear_ = list.clearColor();
    painted_ = true;
}

void FramePainter::Paint(const DrawList& list) {
    repainted_ = 0;
    if (!Prepare(list.width(), list.height())) {
        list.Replay(renderer_);
        repainted_ = static_cast<std::int64_t>(list.width()) * list.height();
        return;
    }
    std::size_t samePrefix = 0;
    const std::vector<SDL_Rect> damage = Damage(list, samePrefix);
    UpdateBase(list, samePrefix);
    std::vector<char> covered;
    MarkCovered(list, list.size(), covered);
    SDL_SetRenderTarget(renderer_, frame_);
    for (const SDL_Rect& rect : damage) PaintRect(list, rect, covered);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The back buffer need not survive presenting, so the kept frame is copied whole even when
    // nothing was damaged.
    if (frame_) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
    }
    SDL_RenderFlush(renderer_);
    Remember(list);
}

}  // namespace engine
