/*
 * Breaks styled text into positioned pieces and paints them into an RGBA image. LayoutText splits
 * the runs, wraps whole words and aligns each line; RasterizeText then draws underlines and glyphs
 * at the resulting boxes. Both take the baseline from MetricsOf, so they must be given the same
 * font at the same size. Box coordinates are pixels with y running down from the top of the block.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_context.h"

namespace engine {
namespace {

// The smallest unit of layout: part or all of a word, a single space, or a line break. It keeps
// the style of its run, so a word that changes colour midway becomes several pieces.
struct Piece {
    std::string text;
    Color color;
    int link;
    bool space;
    bool newline;
    bool underline;
    float width = 0;
};

// A line's extent above and below the baseline, from the glyphs themselves: the tallest accented
// capitals and the longest descenders of the languages the labels are written in. Some faces
// (Andika) reserve far more room above their letters for stacked marks than these need.
struct LineMetrics {
    int ascent = 0, descent = 0;
};

// Takes the largest extents among the reference glyphs, limited to what the face itself declares.
// Glyphs the font cannot measure are skipped.
LineMetrics MetricsOf(TTF_Font* font) {
    static constexpr Uint16 kReference[] = {u'\u00C0', u'\u00C9', u'\u00CA', u'\u00D1', u'\u00DC', u'\u00C7',
                                            u'b', u'd', u'f', u'h', u'k', u'l', u't', u'g', u'j', u'p', u'q', u'y'};
    LineMetrics m;
    for (Uint16 ch : kReference) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics(font, ch, &minx, &maxx, &miny, &maxy, &advance) != 0) continue;
        m.ascent = std::max(m.ascent, maxy);
        // miny is negative for a glyph reaching below the baseline, so its negation is the depth.
        m.descent = std::max(m.descent, -miny);
    }
    // A face without these glyphs keeps its own metrics.
    if (m.ascent <= 0) return {TTF_FontAscent(font), -TTF_FontDescent(font)};
    return {std::min(m.ascent, TTF_FontAscent(font)), std::min(m.descent, -TTF_FontDescent(font))};
}

float Measure(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    TTF_SizeUTF8(font, s.c_str(), &w, &h);
    return static_cast<float>(w);
}

// Splits the runs into words, spaces and line breaks.
std::vector<Piece> Split(const RichText& text, TTF_Font* font, Color base) {
    std::vector<Piece> out;
    for (const auto& run : text.runs) {
        // A tag's colour replaces the base colour, but its alpha is still multiplied by the base
        // alpha.
        Color c = run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * base.a) : base;
        std::string word;
        auto flush = [&] {
            if (word.empty()) return;
            out.push_back({word, c, run.link, false, false, run.underline});
            word.clear();
        };
        // Going byte by byte is fine for UTF-8, since the bytes of a multi-byte character never
        // equal a space or a newline.
        for (char ch : run.text) {
            if (ch == '\n') {
                flush();
                out.push_back({"", c, run.link, false, true, run.underline});
            } else if (ch == ' ') {
                flush();
                out.push_back({" ", c, run.link, true, false, run.underline});
            } else {
                word += ch;
            }
        }
        // A word ends with its run here; LayoutText joins it again with the pieces that follow.
        flush();
    }
    for (auto& p : out)
        if (!p.newline) p.width = Measure(font, p.text);
    return out;
}

}  // namespace

TextBlock LayoutText(const RichText& text, TTF_Font* font, float width, bool wrap, float lineSpacing,
                     float horizontalAlign, Color baseColor) {
    TextBlock block;
    if (!font) return block;
    std::vector<Piece> pieces = Split(text, font, baseColor);
    const LineMetrics metrics = MetricsOf(font);
    const float fontHeight = static_cast<float>(metrics.ascent + metrics.descent);
    const float lineHeight = fontHeight * lineSpacing;

    // There is one line from the start, so even empty text has a height of one line.
    std::vector<std::vector<Piece>> lines(1);
    float lineWidth = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece& p = pieces[i];
        if (p.newline) {
            lines.emplace_back();
            lineWidth = 0;
            continue;
        }
        if (p.space) {
            // Spaces at the start of a line are dropped.
            if (!lines.back().empty()) {
                lines.back().push_back(p);
                lineWidth += p.width;
            }
            continue;
        }
        // A word runs on over the following non-space pieces (other colours, links).
        float wordWidth = 0;
        // The whole word is measured before any of it is placed, so a colour change inside it
        // cannot become a break.
        std::size_t end = i;
        while (end < pieces.size() && !pieces[end].space && !pieces[end].newline) wordWidth += pieces[end++].width;
        // With a width of 100, a line at 70 and a word of 40, the word moves down. A word wider
        // than the limit is not split: on an empty line it is placed anyway and sticks out.
        if (wrap && !lines.back().empty() && lineWidth + wordWidth > width) {
            while (!lines.back().empty() && lines.back().back().space) {
                lineWidth -= lines.back().back().width;
                lines.back().pop_back();
            }
            lines.emplace_back();
            lineWidth = 0;
        }
        for (; i < end; ++i) {
            lines.back().push_back(pieces[i]);
            lineWidth += pieces[i].width;
        }
        // The inner loop stopped at the first piece after the word; stepping back offsets the
        // outer loop's increment.
        --i;
    }

    block.lineCount = static_cast<int>(lines.size());
    // Spacing applies between lines but not after the last: three lines of font height 20 at
    // spacing 1.5 take 2 * 30 + 20 = 80.
    block.height = (block.lineCount - 1) * lineHeight + fontHeight;
    block.left = 1e30f;
    block.right = -1e30f;
    for (int l = 0; l < block.lineCount; ++l) {
        // Trailing spaces before a line break or at the end of the text are removed too, so they
        // do not shift centred or right-aligned lines.
        auto& line = lines[l];
        while (!line.empty() && line.back().space) line.pop_back();
        float total = 0;
        for (auto& p : line) total += p.width;
        // A line of 120 in a width of 200 starts at 40 when centred. A line that is too wide gets
        // a negative x unless left-aligned, which is why the block records its own left edge.
        float x = (width - total) * horizontalAlign;
        block.left = std::min(block.left, x);
        block.right = std::max(block.right, x + total);
        for (auto& p : line) {
            block.pieces.push_back({p.text, p.color, p.link, {x, l * lineHeight, p.width, fontHeight}, p.underline});
            x += p.width;
        }
    }
    if (block.left > block.right) block.left = block.right = 0;
    return block;
}

ImagePixels RasterizeText(const TextBlock& block, TTF_Font* font) {
    ImagePixels out;
    // The image covers just the text's extent, not the full layout width, and is at least one
    // pixel each way.
    out.width = std::max(1, static_cast<int>(std::ceil(block.right - block.left)));
    out.height = std::max(1, static_cast<int>(std::ceil(block.height)));
    out.rgba.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    if (!font) return out;
    // Underlines run under the words and the spaces between them, just below the baseline. The
    // font draws a word with its baseline at its own ascent; the line has its baseline at `ascent`.
    const int ascent = MetricsOf(font).ascent;
    // If the font's ascent is 40 and the measured one 30, each word is drawn 10 rows higher, which
    // puts its baseline 30 below the line's top.
    const int raise = TTF_FontAscent(font) - ascent;
    const int thickness = std::max(1, static_cast<int>(std::lround(TTF_FontHeight(font) / 14.0)));
    for (const auto& piece : block.pieces) {
        if (!piece.underline) continue;
        const SDL_Color c = ToSdlColor(piece.color);
        const int top = static_cast<int>(std::lround(piece.box.y)) + ascent + thickness;
        const int x0 = static_cast<int>(std::lround(piece.box.x - block.left));
        const int x1 = static_cast<int>(std::lround(piece.box.x + piece.box.width - block.left));
        // The bounds keep writes inside the image, as an underline on the last line may reach past
        // its bottom.
        for (int y = std::max(0, top); y < std::min(out.height, top + thickness); ++y)
            for (int x = std::max(0, x0); x < std::min(out.width, x1); ++x) {
                std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4];
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = c.a;
            }
    }
    for (const auto& piece : block.pieces) {
        if (piece.text.empty() || piece.text == " ") continue;
        SDL_Color c = ToSdlColor(piece.color);
        // Words are rendered opaque; the piece's own alpha is applied during the copy below.
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, piece.text.c_str(), {c.r, c.g, c.b, 255});
        if (!glyphs) continue;
        // This format fixes the byte order as R, G, B, A on any platform, which the copy relies
        // on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!rgba) continue;
        int ox = static_cast<int>(std::lround(piece.box.x - block.left)), oy = static_cast<int>(std::lround(piece.box.y)) - raise;
        for (int y = 0; y < rgba->h; ++y) {
            int ty = oy + y;
            if (ty < 0 || ty >= out.height) continue;
            // Rows are stepped by pitch, since a surface may pad them beyond four bytes per pixel.
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                int tx = ox + x;
                if (tx < 0 || tx >= out.width) continue;
                const std::uint8_t* s = row + x * 4;
                // Coverage times colour alpha: 128 * 128 / 255 gives 64.
                std::uint8_t a = static_cast<std::uint8_t>(s[3] * c.a / 255);
                std::uint8_t* d = &out.rgba[(static_cast<std::size_t>(ty) * out.width + tx) * 4];
                if (a > d[3]) {  // pieces barely overlap; keep the stronger pixel
                    d[0] = s[0];
                    d[1] = s[1];
                    d[2] = s[2];
                    d[3] = a;
                }
            }
        }
        SDL_FreeSurface(rgba);
    }
    return out;
}

}  // namespace engine
