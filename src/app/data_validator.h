#pragma once
// dentist --validate-data: loads every scene, template and asset under the data folder and
// reports every problem (file, object path and field), without running any game hook.
#include <cstddef>
#include <filesystem>

namespace app {
// Returns the number of problems found; each was written to the log as an error line.
std::size_t ValidateData(const std::filesystem::path& dataRoot);
}  // namespace app
