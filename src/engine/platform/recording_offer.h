#pragma once
// Handing the run's recording to the player where its file cannot be reached: the browser's page
// offers it as a download (its files go with the page). On the desktop the file is on the disk and
// these do nothing. Each backend folder (desktop/, web/) defines them.
#include <functional>
#include <string>

namespace engine {

// While the run records: the page's grown-up button downloads what `recording` returns then,
// named `fileName`.
void OfferRecording(std::function<std::string()> recording, std::string fileName);
// The run is over: the button goes, and the finished recording is offered once.
void OfferFinishedRecording(const std::function<std::string()>& recording, const std::string& fileName);

}  // namespace engine
