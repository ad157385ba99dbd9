#pragma once
// Termination requests from outside (SIGTERM, SIGINT, SIGHUP): the program notices them between
// frames and shuts down normally, so that progress is saved on the way out.
namespace engine {

// Installs the handlers; later signals of these kinds only set the flag read below.
void WatchTerminationSignals();
bool TerminationRequested();

}  // namespace engine
