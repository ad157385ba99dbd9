#pragma once
// Text layout: places rich-text runs in lines (word wrap at spaces, '\n' breaks), measured with
// an SDL_ttf font, and rasterises the result into one picture. Units are output pixels; y runs
// down from the top of the block.
#include <SDL_ttf.h>

#include <vector>

#include "engine/core/rect.h"
#include "engine/services/image_file.h"
#include "engine/ui/rich_text.h"

namespace engine {

struct PlacedText {
    std::string text;
    Color color;
    int link;
    Rect box;  // x, y from the top-left of the block (y down), width, height
    bool underline = false;
};

struct TextBlock {
    std::vector<PlacedText> pieces;
    int lineCount = 0;
    float height = 0;
    float left = 0, right = 0;  // horizontal extent of the pieces (may go past 0..maxWidth)
};

// horizontalAlign: 0 left, 0.5 centre, 1 right, within `width` (wrapping there when wrap is set).
TextBlock LayoutText(const RichText& text, TTF_Font* font, float width, bool wrap, float lineSpacing,
                     float horizontalAlign, Color baseColor);
// The block as a picture spanning [left, right] x [0, height].
ImagePixels RasterizeText(const TextBlock& block, TTF_Font* font);

}  // namespace engine
