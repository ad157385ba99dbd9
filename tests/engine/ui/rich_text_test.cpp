// Rich-text tags: colours (by hex or name, nested), underlines and link regions.
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"

namespace {

using engine::Color;
using engine::ParseRichText;

// Colours nest: closing the inner tag returns to the enclosing colour, so d is red again, while a
// and e lie outside the tags and carry no colour at all.
TEST(RichText, ColourTagsSplitTheTextIntoRuns) {
    auto t = ParseRichText("a<color=#FF0000>b<color=purple>c</color>d</color>e");
    ASSERT_EQ(t.runs.size(), 5u);
    EXPECT_EQ(t.PlainText(), "abcde");
    EXPECT_FALSE(t.runs[0].color);
    EXPECT_EQ(*t.runs[1].color, Color(1, 0, 0));
    EXPECT_EQ(t.runs[2].text, "c");
    EXPECT_NEAR(t.runs[2].color->r, 0xA0 / 255.0f, 1e-5f);
    EXPECT_EQ(*t.runs[3].color, Color(1, 0, 0));  // back to the outer colour
    EXPECT_FALSE(t.runs[4].color);
}

// A run's link is an index into links, and a negative value marks text outside a link. The name
// may be quoted or bare.
TEST(RichText, LinksAreNumberedInOrder) {
    auto t = ParseRichText(R"(Read <link="privacy">the policy</link> or <link=mail><color=#00FF00>write</color></link>.)");
    EXPECT_EQ(t.links, (std::vector<std::string>{"privacy", "mail"}));
    EXPECT_EQ(t.PlainText(), "Read the policy or write.");
    int linked = 0;
    for (const auto& run : t.runs)
        if (run.link >= 0) {
            ++linked;
            EXPECT_EQ(run.text, run.link == 0 ? "the policy" : "write");
        }
    EXPECT_EQ(linked, 2);
}

// The leading close tag is dropped from the text and leaves no underline state behind. The link
// splits the underlined stretch into two runs, b and c, and both stay underlined.
TEST(RichText, UnderlineTagsMarkTheirRunsAndAStrayCloseIsHarmless) {
    auto t = ParseRichText(R"(a</u><u>b<link=x>c</link></u>d)");
    ASSERT_EQ(t.runs.size(), 4u);
    EXPECT_EQ(t.PlainText(), "abcd");
    EXPECT_FALSE(t.runs[0].underline);
    EXPECT_TRUE(t.runs[1].underline);
    EXPECT_TRUE(t.runs[2].underline);
    EXPECT_EQ(t.runs[2].link, 0);
    EXPECT_FALSE(t.runs[3].underline);
}

// Unrecognised markup stays in the text as typed. With a bad colour name the opening tag is kept
// but its closing tag is still removed, so the third case ends in x. Passing false for rich keeps
// even valid tags.
TEST(RichText, UnknownTagsAndPlainModeKeepTheText) {
    const struct {
        const char* in;
        bool rich;
        const char* plain;
    } cases[] = {
        {"1 < 2 > 0", true, "1 < 2 > 0"},
        {"<b>bold</b>", true, "<b>bold</b>"},
        {"<color=notacolour>x</color>", true, "<color=notacolour>x"},
        {"<color=red>x</color>", false, "<color=red>x</color>"},
        {"unclosed <color=red", true, "unclosed <color=red"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.in, c.rich).PlainText(), c.plain) << c.in;
}

}  // namespace
