#pragma once
// Text: a label drawn with SDL2_ttf (Andika Bold, shipped in data/fonts, by default), sized in canvas units, wrapped
// at the element's width and aligned in its rectangle. With richText, colour tags and link
// regions apply (see rich_text.h); FindLinkAt tells which link lies under a screen point.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
    DENTIST_COMPONENT(Text, Graphic)
public:
    static void Reflect(TypeBuilder<Text>& t);

    std::string text;
    float fontSize = 36;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool richText = true;
    bool wordWrap = true;
    float lineSpacing = 1;
    std::string font = "Andika-Bold.ttf";

    void SetText(std::string value) { text = std::move(value); }
    const std::string& GetText() const { return text; }

    struct LinkRegion {
        std::string id;
        std::vector<Rect> boxes;  // in the element's local space
    };
    // The link regions as last laid out (lays the text out if needed).
    const std::vector<LinkRegion>& links();
    // The id of the link under a screen point (pixels, origin bottom-left), or "" for none.
    std::string FindLinkAt(Vec2 screenPoint);

    void DrawGraphic(DrawContext& context, const UiDrawState& state) override;

private:
    struct Key {
        std::string text;
        int pixelSize;
        float width, height;
        TextAnchor alignment;
        bool richText, wordWrap;
        float lineSpacing;
        std::string font;
        float r, g, b;
        bool operator==(const Key&) const = default;
    };
    // Lays out and rasterises when anything that shapes the picture changed.
    void Update(float pixelsPerUnit);

    Key key_{};
    bool built_ = false;
    std::shared_ptr<Texture> picture_;
    Rect pictureRect_;  // where the picture goes, in local units
    std::vector<LinkRegion> links_;
};

}  // namespace engine
