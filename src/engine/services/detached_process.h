#pragma once
// Starts a program without a shell and without waiting for it to finish.
#include <string>
#include <vector>

namespace engine {

// Runs args[0] (looked up on PATH) with the argument vector args, detached from this process (it
// is never left as a zombie). Returns false, with a warning, when the program could not be
// started (not found, not executable, fork failed).
bool StartDetachedProcess(const std::vector<std::string>& args);

}  // namespace engine
