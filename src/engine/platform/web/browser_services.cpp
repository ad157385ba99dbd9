// What the browser puts behind the engine's services: the device's vibration, a new tab for
// outside links, SDL's save folder in memory copied to the page's storage, and no ICMP.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/web/browser.h"
#include "engine/services/haptics.h"
#include "engine/services/ping.h"
#include "engine/services/save_path.h"
#include "engine/services/url_opener.h"

namespace engine {
namespace {

// Vibrates where the browser can, once the player has touched the page.
class BrowserVibration final : public HapticDevice {
public:
    void Rumble(const RumblePattern& pattern) override { browser::Vibrate(pattern.milliseconds); }
};

// A page cannot send ICMP (the socket emulation would try a WebSocket instead): a request never
// completes, so the connectivity probe reads "not reachable".
class NoIcmpRequest final : public IPingRequest {
public:
    void Poll() override {}
    bool IsDone() const override { return false; }
    int Time() const override { return -1; }
};

class NoIcmpFacility final : public IPingFacility {
public:
    std::unique_ptr<IPingRequest> Send(const std::string& address) override {
        if (!reported_) Log::Info("Ping: no ICMP in the browser; {} counts as not reachable", address);
        reported_ = true;
        return std::make_unique<NoIcmpRequest>();
    }

private:
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<HapticDevice> MakeHapticDevice() { return std::make_unique<BrowserVibration>(); }

bool OpenCheckedAddress(const std::string& url) {
    if (browser::OpenInNewTab(url)) return true;
    Log::Warning("The browser blocked opening {:?}", url);
    return false;
}

std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application) {
    char* path = SDL_GetPrefPath(organisation.c_str(), application.c_str());
    if (!path) return {};
    std::string out = path;
    SDL_free(path);
    return out;
}

// The file system is in memory, and its fsync would copy the whole mount to IndexedDB and suspend
// the program meanwhile; SaveFolderWritten copies the folder once the whole write is done.
int SyncToDisk(int) { return 0; }

void SaveFolderWritten() { browser::PersistSaveFolder(); }

std::unique_ptr<IPingFacility> MakePingFacility() { return std::make_unique<NoIcmpFacility>(); }

}  // namespace engine
