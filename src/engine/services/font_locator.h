#pragma once
// Finds the UI font file on this machine (the DejaVu fonts of the fonts-dejavu-core package).
#include <optional>
#include <string>

namespace engine {

// The path of the font file `fileName`, or nothing (with the places searched in `searched`).
std::optional<std::string> LocateFont(const std::string& fileName, std::string& searched);

}  // namespace engine
