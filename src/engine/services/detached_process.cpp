#include "engine/services/detached_process.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {
namespace {

// Reads the errno the grandchild reports when exec fails; 0 when exec succeeded (end of file).
int ReadExecError(int fd) {
    int error = 0;
    ssize_t n;
    do n = read(fd, &error, sizeof error);
    while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(sizeof error) ? error : 0;
}

}  // namespace

bool StartDetachedProcess(const std::vector<std::string>& args) {
    if (args.empty()) return false;
    // Everything the children need is built before fork: after it only async-signal-safe calls.
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The program gets /dev/null for its standard streams and none of the game's other files.
    int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    if (devNull < 0) {
        Log::Warning("Cannot start {}: /dev/null: {}", args[0], std::strerror(errno));
        return false;
    }
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        close(devNull);
        Log::Warning("Cannot start {}: {}", args[0], std::strerror(errno));
        return false;
    }
    // Fork twice: the middle child exits at once, so the program is adopted by init and reaped
    // there. The pipe closes on a successful exec, or carries exec's errno back.
    pid_t child = fork();
    if (child == 0) {
        close(pipeFds[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            setsid();
            for (int fd = 0; fd <= 2; ++fd) dup2(devNull, fd);
            // Everything from 3 up closes at the exec (the pipe stays open until then).
#ifdef CLOSE_RANGE_CLOEXEC
            close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
#else
            for (int fd = 3; fd < 4096; ++fd) fcntl(fd, F_SETFD, FD_CLOEXEC);
#endif
            execvp(argv[0], argv.data());
            int error = errno;
            ssize_t ignored = write(pipeFds[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        _exit(grandchild < 0 ? 1 : 0);
    }
    int forkError = errno;
    close(pipeFds[1]);
    close(devNull);
    if (child < 0) {
        close(pipeFds[0]);
        Log::Warning("Cannot start {}: {}", args[0], std::strerror(forkError));
        return false;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int execError = ReadExecError(pipeFds[0]);
    close(pipeFds[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Log::Warning("Cannot start {}: fork failed", args[0]);
        return false;
    }
    if (execError != 0) {
        Log::Warning("Cannot start {}: {}", args[0], std::strerror(execError));
        return false;
    }
    return true;
}

}  // namespace engine
