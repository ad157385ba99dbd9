#pragma once
#include <filesystem>
#include <string>
#include <system_error>

namespace engine {
// The save folder on this platform: each backend folder under engine/platform defines these three.
// The per-user folder for saved data: $XDG_DATA_HOME/ORGANISATION/APPLICATION/ on the desktop (in
// the browser, SDL's folder, created); empty when there is none.
std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application);
// Puts what was written to the open file on the disk (fsync on the desktop); 0 on success, else -1
// with errno set.
int SyncToDisk(int fd);
// Called after each durable write into the save folder has finished, on the thread that wrote it
// (the browser copies the folder to its persistent storage).
void SaveFolderWritten();

// The XDG data folder: XDG_DATA_HOME when it is an absolute path (an empty or relative one is
// ignored), else HOME/.local/share when HOME is absolute, else empty.
std::string XdgDataHome(const char* xdgDataHome, const char* home);

// Creates the directory and any missing parents readable by the user only (0700); folders that
// already exist keep their mode. False with the reason in `ec`.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::error_code& ec);
}  // namespace engine
