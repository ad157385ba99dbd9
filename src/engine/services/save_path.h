#pragma once
#include <string>

namespace engine {
// The platform's per-user folder for saved data (created if needed); empty when there is none.
std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application);
}  // namespace engine
