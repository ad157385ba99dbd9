#pragma once
// Termination requests from outside (SIGTERM, SIGINT, SIGHUP): the program notices them between
// frames and shuts down normally, so that progress is saved on the way out. A program that has not
// ended `graceSeconds` after the first request (stuck in a call that does not return) is ended by
// that signal itself: the store's file is whole at every moment.
namespace engine {

constexpr unsigned kTerminationGraceSeconds = 5;

// Installs the handlers; later signals of these kinds only set the flag read below.
void WatchTerminationSignals(unsigned graceSeconds = kTerminationGraceSeconds);
bool TerminationRequested();

// A closed standard error or output (`dentist ... 2>&1 | head -1`) makes writes fail instead of
// ending the program.
void IgnoreBrokenPipes();

}  // namespace engine
