#include "engine/services/font_locator.h"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

TEST(FontLocator, FindsAShippedOrSystemFontByItsFileName) {
    std::string problem;
    std::optional<std::string> found = LocateFont("DejaVuSans.ttf", problem);
    ASSERT_TRUE(found) << problem;
    EXPECT_THAT(*found, HasSubstr("DejaVuSans.ttf"));
    EXPECT_FALSE(LocateFont("NoSuchFont.ttf", problem));
    EXPECT_THAT(problem, HasSubstr("not found"));
}

// Labels draw with the face the game ships, so every machine and the browser draw the same letters.
TEST(FontLocator, TheLabelsDefaultFaceIsTheOneTheGameShips) {
    std::string problem;
    std::optional<std::string> found = LocateFont(Text().font, problem);
    ASSERT_TRUE(found) << problem;
    EXPECT_EQ(std::filesystem::path(*found), Resources::dataRoot() / "fonts" / Text().font);
}

// A font name from scene data never opens a file outside the font folders.
TEST(FontLocator, RefusesAnythingButAPlainFileName) {
    // The list covers climbing out, absolute paths, the folder names themselves, an empty name and
    // both kinds of slash; even a subfolder path ending in a real font's name is refused.
    for (const char* name : {"../../../../../../etc/passwd", "/etc/passwd", "..", ".", "", "truetype/DejaVuSans.ttf",
                             "..\\DejaVuSans.ttf"}) {
        SCOPED_TRACE(name);
        std::string problem;
        EXPECT_FALSE(LocateFont(name, problem));
        EXPECT_THAT(problem, HasSubstr("refused"));
    }
}

}  // namespace
}  // namespace engine
