#include "engine/services/save_path.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#endif
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace engine {

std::string XdgDataHome(const char* xdgDataHome, const char* home) {
    if (xdgDataHome && xdgDataHome[0] == '/') return xdgDataHome;
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return {};
}

std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application) {
#ifndef __EMSCRIPTEN__
    // The XDG rule (an empty or relative XDG_DATA_HOME is ignored), which SDL does not follow.
    std::string base = XdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (base.empty()) return {};
    return base + "/" + organisation + "/" + application + "/";
#else
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) return {};
    std::string out = path;
    SDL_free(path);
    return out;
#endif
}

bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec) {
    ec.clear();
    if (std::filesystem::is_directory(dir, ec)) return true;
    std::filesystem::path parent = dir.parent_path();
    if (!parent.empty() && parent != dir && !CreatePrivateDirectories(parent, ec)) return false;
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
