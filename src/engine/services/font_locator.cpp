#include "engine/services/font_locator.h"

#include <filesystem>

#include "engine/core/resources.h"

namespace engine {

std::optional<std::string> LocateFont(const std::string& fileName, std::string& searched) {
    const std::filesystem::path places[] = {
        Resources::dataRoot() / "fonts",
        "/usr/share/fonts/truetype/dejavu",
        "/usr/share/fonts/TTF",
        "/usr/share/fonts/dejavu",
        "/usr/local/share/fonts",
    };
    searched.clear();
    for (const auto& dir : places) {
        std::error_code ec;
        auto file = dir / fileName;
        if (std::filesystem::is_regular_file(file, ec)) return file.string();
        searched += (searched.empty() ? "" : ", ") + dir.string();
    }
    return std::nullopt;
}

}  // namespace engine
