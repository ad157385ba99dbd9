#pragma once
// The identity of a data folder, for recordings: a hash of every file's path and bytes, so a
// recording made with other data says so when it is replayed.
#include <filesystem>
#include <string>

namespace app {

// "fnv1a64:" and 16 hexadecimal digits; the same files with the same bytes give the same text.
std::string DataIdentity(const std::filesystem::path& dataRoot);

}  // namespace app
