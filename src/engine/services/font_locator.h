#pragma once
// Finds a UI font file by its plain file name ("Andika-Bold.ttf") among the fonts the game ships
// (data/fonts, first) and the system's font folders (fonts-sil-andika, fonts-dejavu-core).
#include <optional>
#include <string>

namespace engine {

// The path of the font file `fileName`, or nothing with the reason in `problem`. A name that is
// not a plain file name (a path, "..", an absolute path) is refused without looking anywhere.
std::optional<std::string> LocateFont(const std::string& fileName, std::string& problem);

}  // namespace engine
