/*
 * Records termination signals in one flag that the program polls.
 */
#include "engine/services/termination.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

// A handler may interrupt any instruction, hence the volatile sig_atomic_t and a lone store.
volatile std::sig_atomic_t g_requested = 0;

extern "C" void OnTerminationSignal(int) { g_requested = 1; }

}  // namespace

void WatchTerminationSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, OnTerminationSignal);
}

bool TerminationRequested() { return g_requested != 0; }

}  // namespace engine
