/*
 * Small JavaScript bodies, made callable from C++ by EM_JS, with plain C++ wrappers that turn
 * their 0 or 1 into bool.
 */
#include "engine/platform/web/browser.h"

#include <emscripten.h>

namespace engine::browser {
namespace {

EM_JS(int, OpenTab, (const char* url), {
    const opened = window.open(UTF8ToString(url), "_blank");
    if (!opened) return 0;  // blocked: a pop-up blocker, or no user gesture
    opened.opener = null;   // the new page gets no handle on the game
    return 1;
});

EM_JS(int, VibrateFor, (unsigned milliseconds), {
    return typeof navigator.vibrate === "function" && navigator.vibrate(milliseconds) ? 1 : 0;
});

// The first call stores the time on Module, so later calls find it defined and do nothing. The
// onFirstFrame hook is optional and runs at most once.
EM_JS(void, NotifyPresented, (), {
    if (Module.firstFrameAt === undefined) {
        Module.firstFrameAt = performance.now();
        if (Module.onFirstFrame) Module.onFirstFrame(Module.firstFrameAt);
    }
});

// Does nothing when the page has not defined the hook.
EM_JS(void, SyncSaveFolder, (), {
    if (Module.persistSaveFolder) Module.persistSaveFolder();
});

}  // namespace

void FramePresented() { NotifyPresented(); }
bool OpenInNewTab(const std::string& url) { return OpenTab(url.c_str()) != 0; }
bool Vibrate(unsigned milliseconds) { return VibrateFor(milliseconds) != 0; }
void PersistSaveFolder() { SyncSaveFolder(); }

}  // namespace engine::browser
