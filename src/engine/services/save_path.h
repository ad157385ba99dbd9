#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
// The platform's per-user folder for saved data (created if needed); empty when there is none.
std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application);

// Creates the directory and any missing parents readable by the user only (0700); folders that
// already exist keep their mode. False with the reason in `ec`.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec);
}  // namespace engine
