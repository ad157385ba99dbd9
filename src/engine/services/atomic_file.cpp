#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/services/save_path.h"

namespace engine {
namespace {

std::string Reason(std::string_view what, const std::filesystem::path& path) {
    std::string message = std::error_code(errno, std::generic_category()).message();
    return std::string(what) + " " + path.string() + ": " + message;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now, so that a failing close can be reported.
    bool Close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncDirectory(const std::filesystem::path& dir, std::string* error) {
    FileDescriptor fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() < 0 || SyncToDisk(fd.Get()) != 0) {
        *error = Reason("cannot sync directory", dir);
        return false;
    }
    return true;
}

// Creates, fills and syncs the temporary file; false leaves a partial file for the caller to remove.
bool WriteTemporary(const std::filesystem::path& tmp, std::string_view content, std::string* error) {
    // A temporary left by a crash is stale: start over. O_EXCL also refuses to follow a symlink.
    ::unlink(tmp.c_str());
    FileDescriptor fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (fd.Get() < 0) {
        *error = Reason("cannot create", tmp);
        return false;
    }
    // The umask can only narrow the mode; set it exactly anyway.
    if (::fchmod(fd.Get(), 0600) != 0 || !WriteAll(fd.Get(), content) || SyncToDisk(fd.Get()) != 0) {
        *error = Reason("cannot write", tmp);
        return false;
    }
    if (!fd.Close()) {
        *error = Reason("cannot close", tmp);
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string* error) {
    // Non-blocking, so that opening a FIFO or a device returns at once and is refused below; reads
    // of a regular file ignore the flag.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat info {};
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) {
        *error = Reason("cannot open", path);
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = "not a regular file: " + path.string();
        return std::nullopt;
    }
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
        if (n == 0) return content;
        if (n < 0) {
            if (errno == EINTR) continue;
            *error = Reason("cannot read", path);
            return std::nullopt;
        }
        content.append(buffer, static_cast<size_t>(n));
    }
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view content, std::string* error) {
    std::filesystem::path tmp = path;
    tmp += ".tmp";
    if (!WriteTemporary(tmp, content, error)) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        *error = Reason("cannot rename the temporary over", path);
        ::unlink(tmp.c_str());
        return false;
    }
    std::filesystem::path dir = path.parent_path();
    return SyncDirectory(dir.empty() ? "." : dir, error);
}

}  // namespace engine
