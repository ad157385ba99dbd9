#include "engine/services/termination.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace {

// Runs `body` in a child process and gives its wait status; a child still alive after 20 s is
// killed (and fails the expectations below).
template <typename F>
int StatusOfChild(F body) {
    pid_t child = ::fork();
    if (child == 0) {
        body();
        ::_exit(0);
    }
    for (int waited = 0; waited < 200; ++waited) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// A request only sets the flag (a repeated one too); a program stuck after it (a call that never
// returns) is ended by that signal once the grace time is over.
TEST(Termination, ARequestIsAFlagAndAStuckProgramStillEnds) {
    struct Case {
        const char* name;
        int signal;
        bool twice;
    };
    for (const Case& c : {Case{"stuck after SIGTERM", SIGTERM, false}, Case{"stuck after SIGINT", SIGINT, false},
                          Case{"stuck after two SIGHUPs", SIGHUP, true}}) {
        SCOPED_TRACE(c.name);
        int status = StatusOfChild([&c] {
            engine::WatchTerminationSignals(1);
            ::raise(c.signal);
            if (!engine::TerminationRequested()) ::_exit(3);
            if (c.twice) ::raise(c.signal);
            for (;;) ::pause();  // stuck
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), c.signal);
    }
}

TEST(Termination, ABrokenPipeIsAFailedWriteNotAnEnd) {
    int status = StatusOfChild([] {
        engine::IgnoreBrokenPipes();
        int fds[2];
        if (::pipe(fds) != 0) ::_exit(4);
        ::close(fds[0]);
        if (::write(fds[1], "x", 1) != -1 || errno != EPIPE) ::_exit(5);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
