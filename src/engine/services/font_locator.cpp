/*
 * Finds a font by its bare file name in a fixed list of folders, the data root's own first, and
 * returns the first match; on failure the result is empty and problem says why.
 */
#include "engine/services/font_locator.h"

#include <filesystem>

#include "engine/core/resources.h"

namespace engine {
namespace {

// A separator or ".." could lead out of the folder the name is joined to, and an absolute name
// would replace that folder.
bool IsPlainFileName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

std::optional<std::string> LocateFont(const std::string& fileName, std::string& problem) {
    if (!IsPlainFileName(fileName)) {
        problem = "refused: a font is named by its plain file name";
        return std::nullopt;
    }
    const std::filesystem::path places[] = {
        Resources::dataRoot() / "fonts",
        "/usr/share/fonts/truetype/andika",
        "/usr/share/fonts/truetype/dejavu",
        "/usr/share/fonts/TTF",
        "/usr/share/fonts/dejavu",
        "/usr/local/share/fonts",
    };
    std::string searched;
    for (const auto& dir : places) {
        // With an error code the test does not throw, so a missing folder simply counts as no
        // match.
        std::error_code ec;
        auto file = dir / fileName;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
        searched += (searched.empty() ? "" : ", ") + dir.string();
    }
    problem = "not found (looked in " + searched + ")";
    return std::nullopt;
}

}  // namespace engine
