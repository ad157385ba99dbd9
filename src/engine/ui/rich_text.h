#pragma once
// Rich text: <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name> ... </color> (they nest),
// <u> ... </u> (underlined), and <link=ID> ... </link> (or <link="ID">) marking a region that can be
// hit-tested. Other text in angle brackets stays as it is.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct TextRun {
    std::string text;
    std::optional<Color> color;  // none: the label's colour
    int link = -1;               // index into RichText::links, or -1
    bool underline = false;
};

struct RichText {
    std::vector<TextRun> runs;
    std::vector<std::string> links;  // link ids in order of appearance
    std::string PlainText() const;
};

RichText ParseRichText(std::string_view text, bool richText = true);
// A colour by name ("purple", "red", ...) or "#RRGGBB[AA]".
std::optional<Color> ParseTextColor(std::string_view value);

}  // namespace engine
