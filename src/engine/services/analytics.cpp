#include "engine/services/analytics.h"

#include "engine/core/json_fwd.h"
#include "engine/core/log.h"
#include "engine/services/save_path.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <system_error>

namespace engine {
namespace {

std::int64_t UnixMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

const char* ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

void Analytics::Init(std::string applicationId, std::filesystem::path directory) {
    applicationId_ = std::move(applicationId);
    directory_ = std::move(directory);
    initialised_ = true;
}

void Analytics::CheckDependencies(DependencyCallback callback) { pendingChecks_.push_back(std::move(callback)); }

void Analytics::Update() {
    // A callback that checks again is answered at the next Update.
    auto due = std::move(pendingChecks_);
    pendingChecks_.clear();
    DependencyStatus status = initialised_ ? DependencyStatus::Available : DependencyStatus::Unavailable;
    for (auto& callback : due)
        if (callback) callback(status, applicationId_);
}

std::string Analytics::FormatEvent(std::string_view name, const AnalyticsParameters& parameters,
                                   std::int64_t unixMilliseconds) {
    Json line;
    line["event"] = name;
    auto& params = line["parameters"] = Json::object();
    for (const auto& [key, value] : parameters)
        std::visit([&params, &key = key](const auto& v) { params[key] = v; }, value);
    line["time"] = unixMilliseconds;
    // Text that is not valid UTF-8 is written with U+FFFD in place of the bad bytes.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool Analytics::LogEvent(std::string_view name, const AnalyticsParameters& parameters) {
    std::string problem = "no save folder yet";
    if (initialised_ && Append(FormatEvent(name, parameters, UnixMilliseconds()), problem)) {
        writeFailing_ = false;
        return true;
    }
    if (!writeFailing_)
        Log::Warning("Analytics: cannot write event '{}' to {}: {}; the game goes on without it", name,
                     FilePath().string(), problem);
    writeFailing_ = true;
    return false;
}

// Appends to a regular file readable by the user only; a file that would pass the size bound is
// first renamed to "analytics.jsonl.1" (replacing the one before), so the folder holds at most two.
// The open never blocks: a FIFO or a device in the file's place is refused.
bool Analytics::Append(const std::string& line, std::string& problem) const {
    std::error_code ec;  // a missing directory shows up as the failed open below
    CreatePrivateDirectories(directory_, ec);
    const std::filesystem::path file = FilePath();
    const auto failed = [&problem](const char* what) {
        problem = std::string(what) + ": " + std::error_code(errno, std::generic_category()).message();
        return false;
    };
    struct stat info {};
    const bool exists = ::lstat(file.c_str(), &info) == 0;
    if (exists && !S_ISREG(info.st_mode)) {
        problem = "not a regular file";
        return false;
    }
    if (exists && info.st_size > 0 &&
        static_cast<std::uintmax_t>(info.st_size) + line.size() + 1 > kMaxFileBytes) {
        std::filesystem::path older = file;
        older += ".1";
        if (::rename(file.c_str(), older.c_str()) != 0) return failed("cannot rotate it");
    }
    int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd < 0) return failed("cannot open it");
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = "not a regular file";
        return false;
    }
    std::string text = line + '\n';
    bool ok = ::fchmod(fd, 0600) == 0;
    for (std::string_view rest = text; ok && !rest.empty();) {
        ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (!ok) failed("cannot write it");
    if (::close(fd) != 0 && ok) return failed("cannot close it");
    return ok;
}

}  // namespace engine
