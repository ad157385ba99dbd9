/*
 * Works out the per-user data root from environment values passed in, and builds a directory chain
 * from the topmost missing parent down.
 */
#include "engine/services/save_path.h"

#include <sys/stat.h>

#include <cerrno>

namespace engine {

std::string XdgDataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::path parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !CreatePrivateDirectories(parent, ec)) return false;
    // EEXIST is tolerated since another process may create the folder first; the check below then
    // tells a directory from a plain file of that name.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        if (!ec) ec = std::make_error_code(std::errc::not_a_directory);
        return false;
    }
    return true;
}

}  // namespace engine
