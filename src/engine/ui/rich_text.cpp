/*
 * Turns tagged text into runs that share one colour, link and underline state. ParseRichText scans
 * once, gathers plain characters in a buffer and closes the current run before a recognised tag
 * changes the state. Colour tags go through ParseTextColor, which takes a hex value or a name from
 * a fixed table. Tags it can't handle stay in the text as written.
 */
#include "engine/ui/rich_text.h"

#include <string>

namespace engine {
namespace {

struct NamedColor {
    const char* name;
    const char* hex;
};
constexpr NamedColor kNamedColors[] = {
    {"black", "#000000"},  {"white", "#FFFFFF"},  {"red", "#FF0000"},    {"green", "#008000"},
    {"blue", "#0000FF"},   {"yellow", "#FFFF00"}, {"orange", "#FFA500"}, {"purple", "#A020F0"},
    {"cyan", "#00FFFF"},   {"magenta", "#FF00FF"}, {"grey", "#808080"},  {"gray", "#808080"},
    {"lime", "#00FF00"},   {"brown", "#A52A2A"},  {"navy", "#000080"},   {"teal", "#008080"},
};

// Strips one matching pair of quotes, so "ID" in quotes becomes ID. The length check keeps a lone
// quote mark, which is its own front and back, as it is.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

std::optional<Color> ParseTextColor(std::string_view value) {
    value = Unquote(value);
    Color c;
    if (!value.empty() && value.front() == '#') {
        // FromHex is given a C string, and a string_view need not end in a null, hence the copy.
        if (Color::FromHex(std::string(value).c_str(), c)) return c;
        return std::nullopt;
    }
    // Names match exactly, case included, so "Red" gives no colour.
    for (const auto& named : kNamedColors)
        if (value == named.name && Color::FromHex(named.hex, c)) return c;
    return std::nullopt;
}

std::string RichText::PlainText() const {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

RichText ParseRichText(std::string_view text, bool richText) {
    RichText out;
    std::vector<Color> colors;
    int link = -1;
    int underline = 0;  // open <u> tags
    std::string current;
    auto flush = [&] {
        // Tags side by side leave the buffer empty and add no run.
        if (current.empty()) return;
        out.runs.push_back({current, colors.empty() ? std::nullopt : std::optional<Color>(colors.back()), link,
                            underline > 0});
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool handled = true;
                if (tag.rfind("color=", 0) == 0) {
                    // The colour is parsed before the flush, so a bad value leaves both the buffer
                    // and the colour stack untouched.
                    if (auto c = ParseTextColor(tag.substr(6))) {
                        flush();
                        colors.push_back(*c);
                    } else {
                        handled = false;
                    }
                } else if (tag == "/color") {
                    flush();
                    // Popping brings back the enclosing colour; a closing tag with nothing open is
                    // dropped from the text.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag.rfind("link=", 0) == 0) {
                    flush();
                    // Each opening tag adds its own entry, even for an id seen before, so two
                    // regions with one id keep separate indices.
                    out.links.emplace_back(Unquote(tag.substr(5)));
                    link = static_cast<int>(out.links.size()) - 1;
                } else if (tag == "/link") {
                    flush();
                    link = -1;
                } else if (tag == "u") {
                    flush();
                    ++underline;
                } else if (tag == "/u") {
                    flush();
                    if (underline > 0) --underline;
                } else {
                    handled = false;
                }
                if (handled) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // An unhandled '<' is added as an ordinary character and the scan goes on right after it.
        current += text[i++];
    }
    flush();
    return out;
}

}  // namespace engine
