#pragma once
// Checks of the language files for dentist --validate-data: English is there (every other language
// falls back to it), every language has each text and voice clip English has, each clip's file
// exists, and every link in a text is closed and opens an address the game may open (the texts'
// links are the privacy screen's outside links).
#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace app {

// What the languages offer, for the checks of the scenes that use them.
struct LocaleTerms {
    bool english = false;         // whether English is there; the terms below are its own
    std::set<std::string> codes;  // the language codes
    std::set<std::string> texts;  // English's text terms
    std::set<std::string> clips;  // English's voice clip terms
};

// Each problem is an error line naming the file.
LocaleTerms CheckLocales(const std::filesystem::path& dataRoot);

// Why the links of a rich text are broken, or empty: each <link=ID> is closed by </link> before
// the next opens and no </link> stands alone; with outsideLinks (a text whose links open outside
// the game), each ID is also an address the URL opener opens.
std::string LinkProblem(std::string_view text, bool outsideLinks);

// Whether a store page address is an https address the URL opener opens.
bool IsStoreAddress(std::string_view url);

}  // namespace app
