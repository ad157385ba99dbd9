#pragma once
// The browser build's calls into the page (compiled only for WebAssembly).
#include <functional>
#include <string>

namespace engine::browser {

// Tells the page a frame was presented (it records when the first one was).
void FramePresented();
// Opens the address in a new tab that gets no handle back to this page; false when the browser
// blocked it.
bool OpenInNewTab(const std::string& url);
// Vibrates for `milliseconds` where the browser can; false where it cannot, and before the player
// first touched the page (browsers refuse it then, with an error in the console).
bool Vibrate(unsigned milliseconds);
// False while the page holds the game (it shows a picture asking to turn the phone); the page
// counts the frames it lets run.
bool FrameAllowed();
// Keeps the save folder in the browser's storage: the store's files at once, the whole folder in
// the background (see saved_progress.js).
void PersistSaveFolder();
// Offers `bytes` to the player as a file named `fileName` to download.
void OfferDownload(const std::string& bytes, const std::string& fileName);
// The page's grown-up recording button (shown with ?record) downloads what `recording` returns
// then, named `fileName`; an empty function takes it away.
void SetRecordingSource(std::function<std::string()> recording, std::string fileName);

}  // namespace engine::browser
