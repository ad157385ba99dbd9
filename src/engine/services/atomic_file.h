#pragma once
// Whole-file reads and durable, atomic whole-file replacement.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The file's bytes, or nothing with the reason in *error. Only regular files are read: a
// directory, FIFO or device counts as unreadable (and opening it never blocks).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error);

// Replaces `path` with `content`: written to "<path>.tmp" in the same directory (created readable
// and writable by its user only), synced, renamed over `path`, then the directory synced. A crash
// at any point leaves either the old or the new file whole. False with the reason in *error if any
// step failed; the temporary file is then removed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error);

}  // namespace engine
