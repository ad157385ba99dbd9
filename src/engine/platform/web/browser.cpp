/*
 * Bridges C++ and the page: the EM_JS functions hold the JavaScript, and the plain functions below
 * convert strings and flags for them. The page's side is a set of optional hooks and counters on
 * Module; a hook that is not defined is skipped. Source() keeps the one recording that the page's
 * button can ask for later.
 */
#include "engine/platform/web/browser.h"

#include <emscripten.h>

namespace engine::browser {
namespace {

// Asking window.open for "noopener" would make it return null even on success, so the opener is
// cleared afterwards instead.
EM_JS(int, OpenTab, (const char* url), {
    const opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;  // blocked: a pop-up blocker, or no user gesture
    opened.opener = null;   // the new page gets no handle on the game
    return 1;
});

// A browser without navigator.userActivation skips the first test and is simply asked to vibrate.
EM_JS(int, VibrateFor, (unsigned milliseconds), {
    if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return 0;
    return typeof navigator.vibrate === "function" && navigator.vibrate(milliseconds) ? 1 : 0;
});

EM_JS(int, MayRunFrame, (), {
    if (Module.framesHeld) return 0;
    Module.framesRun = (Module.framesRun || 0) + 1;
    return 1;
});

// An undefined firstFrameAt marks the first call, so later frames leave the time alone and do not
// call the hook again.
EM_JS(void, NotifyPresented, (), {
    if (Module.firstFrameAt === undefined) {
        Module.firstFrameAt = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame(Module.firstFrameAt);
    }
});

EM_JS(void, SyncSaveFolder, (), {
    if (Module.persistSaveFolder) Module.persistSaveFolder();
});

// The slice copies the bytes out of the program's memory, so the caller may free them on return.
// The object URL lives another minute because the browser may still read it after the click.
EM_JS(void, Download, (const char* bytes, int size, const char* fileName), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + size)], {type: "application/octet-stream"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(fileName);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

EM_JS(void, ShowRecordingButton, (int shown), {
    if (Module.showRecordingButton) Module.showRecordingButton(shown !== 0);
});

struct RecordingSource {
    std::function<std::string()> recording;
    std::string fileName;
};

RecordingSource& Source() {
    static RecordingSource source;
    return source;
}

}  // namespace

void FramePresented() { NotifyPresented(); }
bool OpenInNewTab(const std::string& url) { return OpenTab(url.c_str()) != 0; }
bool Vibrate(unsigned milliseconds) { return VibrateFor(milliseconds) != 0; }
bool FrameAllowed() { return MayRunFrame() != 0; }
void PersistSaveFolder() { SyncSaveFolder(); }

void OfferDownload(const std::string& bytes, const std::string& fileName) {
    Download(bytes.data(), static_cast<int>(bytes.size()), fileName.c_str());
}

void SetRecordingSource(std::function<std::string()> recording, std::string fileName) {
    // Tested before the move on the next line, which leaves `recording` in an unspecified state.
    ShowRecordingButton(recording ? 1 : 0);
    Source() = {std::move(recording), std::move(fileName)};
}

}  // namespace engine::browser

// The page's grown-up button, once its sum is solved.
extern "C" EMSCRIPTEN_KEEPALIVE void dentist_download_recording() {
    using namespace engine::browser;
    // The function runs at the click, so the file holds the recording as it is then.
    if (Source().recording) OfferDownload(Source().recording(), Source().fileName);
}
