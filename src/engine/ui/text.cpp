/*
 * Turns a label into a cached texture and draws that texture as one quad. Update parses, lays out
 * and rasterises the text at the current screen scale, and keeps the link boxes from the same
 * layout. Drawing and link queries both go through Update, so they share one picture and one set
 * of boxes.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/render/screen_quad.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/font_cache.h"
#include "engine/ui/text_layout.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(Text)

void Text::Reflect(TypeBuilder<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wordWrap", &Text::wordWrap)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("font", &Text::font)
        .Method("SetText", &Text::SetText);
}

void Text::Update(float ppu) {
    Rect r = rect();
    // Glyphs are rasterised at screen size, so they stay sharp: fontSize 36 at 1.5 pixels per unit
    // opens the font at 54.
    int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * ppu)));
    // Alpha and tint are left out of the key, so fading or pressing a label does not rasterise it
    // again.
    Key key{text, pixelSize, r.width, r.height, alignment, richText, wordWrap, lineSpacing, font, color.r, color.g, color.b};
    if (built_ && key == key_) return;
    key_ = key;
    built_ = true;
    picture_.reset();
    links_.clear();
    TTF_Font* ttf = FontCache::Get().Get(font, pixelSize);
    if (!ttf || text.empty()) return;

    // The enumerators run row by row: LowerCenter is 7, which gives column 1 and row 2.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    float widthPx = r.width * ppu;
    RichText parsed = ParseRichText(text, richText);
    TextBlock block = LayoutText(parsed, ttf, widthPx, wordWrap, lineSpacing, column * 0.5f, color.WithAlpha(1));
    picture_ = std::make_shared<Texture>(RasterizeText(block, ttf), "text");

    // Place the block in the rectangle: rows 0 upper, 1 middle, 2 lower.
    float blockHeight = block.height / ppu;
    // In a rectangle 100 high at y = 0, a block 40 high in the middle row has its top at 100 - 60
    // * 0.5 = 70.
    float top = r.y + r.height - (r.height - blockHeight) * (row * 0.5f);
    pictureRect_ = {r.x + block.left / ppu, top - picture_->height() / ppu, picture_->width() / ppu,
                    picture_->height() / ppu};
    for (const auto& id : parsed.links) links_.push_back({id, {}});
    for (const auto& piece : block.pieces) {
        if (piece.link < 0) continue;
        // Layout boxes count y down from the block's top in pixels, local space counts it up in
        // units, hence the subtraction and division.
        links_[piece.link].boxes.push_back({r.x + piece.box.x / ppu, top - (piece.box.y + piece.box.height) / ppu,
                                            piece.box.width / ppu, piece.box.height / ppu});
    }
}

namespace {
// Must measure the scale as the canvas walk does, or link queries and drawing would keep
// rebuilding the picture for each other.
float PixelsPerUnitOf(const Transform* t) {
    Mat4 m = t->localToWorldMatrix();
    return std::sqrt(m.m[0] * m.m[0] + m.m[1] * m.m[1]);
}
}  // namespace

const std::vector<Text::LinkRegion>& Text::links() {
    CanvasSystem::Get().UpdateLayout();
    Update(PixelsPerUnitOf(transform()));
    return links_;
}

std::string Text::FindLinkAt(Vec2 screenPoint) {
    // Runs before the point is converted, because it also updates the canvas layout and with it
    // this transform.
    const auto& regions = links();
    Vec3 local = transform()->InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    for (const auto& region : regions)
        for (const Rect& box : region.boxes)
            if (box.Contains(local.xy())) return region.id;
    return {};
}

void Text::DrawGraphic(DrawContext& context, const UiDrawState& state) {
    Update(state.pixelsPerUnit);
    Color c = DrawColor(state);
    if (!picture_ || c.a <= 0) return;
    ScreenQuad quad = QuadOf(pictureRect_, state);
    // The picture carries the colours; the label's alpha (and tint) modulate it.
    Color modulate = tint() * Color(1, 1, 1, color.a * state.alpha);
    context.DrawQuad(picture_, quad.corners, ToSdlColor(modulate));
}

}  // namespace engine
