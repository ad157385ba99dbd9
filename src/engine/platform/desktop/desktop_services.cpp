// What the desktop puts behind the engine's services: SDL controller rumble, the desktop's
// opener, the XDG save folder on a disk, and ICMP sockets.
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/sdl/sdl_controller_rumble.h"
#include "engine/services/detached_process.h"
#include "engine/services/haptics.h"
#include "engine/services/ping.h"
#include "engine/services/save_path.h"
#include "engine/services/url_opener.h"

namespace engine {

std::unique_ptr<HapticDevice> MakeHapticDevice() { return std::make_unique<SdlControllerRumble>(); }

bool OpenCheckedAddress(const std::string& url) { return StartDetachedProcess(UrlOpener::OpenerCommand(url)); }

std::string DefaultSaveDirectory(const std::string& organisation, const std::string& application) {
    // The XDG rule (an empty or relative XDG_DATA_HOME is ignored), which SDL does not follow.
    std::string base = XdgDataHome(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (base.empty()) return {};
    return base + "/" + organisation + "/" + application + "/";
}

int SyncToDisk(int fd) { return ::fsync(fd); }

void SaveFolderWritten() {}

std::unique_ptr<IPingFacility> MakePingFacility() { return std::make_unique<SocketPingFacility>(); }

}  // namespace engine
