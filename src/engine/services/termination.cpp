#include "engine/services/termination.h"

#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

volatile std::sig_atomic_t g_requested = 0;  // the signal of the first request
unsigned g_graceSeconds = kTerminationGraceSeconds;

// Ends the program the way the signal would have without a handler.
[[noreturn]] void EndBy(int signal) {
    ::signal(signal, SIG_DFL);
    sigset_t blocked;  // a handler runs with its own signal blocked
    sigemptyset(&blocked);
    sigaddset(&blocked, signal);
    ::sigprocmask(SIG_UNBLOCK, &blocked, nullptr);
    ::raise(signal);
    ::_exit(128 + signal);
}

// A repeated request (timeout(1) and a terminal both signal the process and then its group) only
// repeats the flag; the alarm set by the first one stands.
extern "C" void OnTerminationSignal(int signal) {
    if (g_requested != 0) return;
    g_requested = signal;
#ifndef __EMSCRIPTEN__  // a page has no signals to send and no alarm clock
    ::alarm(g_graceSeconds);
#endif
}

extern "C" void OnGraceOver(int) {
    static const char kMessage[] = "dentist: did not shut down in time after the termination signal; ending now\n";
    ssize_t ignored = ::write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
    (void)ignored;
    EndBy(g_requested != 0 ? static_cast<int>(g_requested) : SIGTERM);
}

void Install(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

}  // namespace

void WatchTerminationSignals(unsigned graceSeconds) {
    g_graceSeconds = graceSeconds;
    Install(SIGALRM, OnGraceOver);
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) Install(signal, OnTerminationSignal);
}

bool TerminationRequested() { return g_requested != 0; }

void IgnoreBrokenPipes() { ::signal(SIGPIPE, SIG_IGN); }

}  // namespace engine
