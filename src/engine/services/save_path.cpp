/*
 * Finds the per-user save folder through SDL, and creates folder chains that only the user can
 * open.
 */
#include "engine/services/save_path.h"

#include <SDL.h>
#include <sys/stat.h>

#include <cerrno>

namespace engine {

std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) return {};
    // SDL allocated the path, so it is copied before SDL_free releases it.
    std::string out = path;
    SDL_free(path);
    return out;
}

bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::path parent = dir.parent_path();
    // Parents come first; the comparison with dir ends the recursion at the root, which is its own
    // parent.
    if (!parent.empty() && parent != dir && !CreatePrivateDirectories(parent, ec)) return false;
    // EEXIST is accepted because something else may have created the folder meanwhile; the check
    // below rejects a plain file of that name.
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
