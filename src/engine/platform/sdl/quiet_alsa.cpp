/*
 * Finds ALSA's error handler setter by name at run time and keeps an empty handler installed for
 * the object's lifetime; if the library or the symbol is not found, nothing is changed.
 */
#include "engine/platform/sdl/quiet_alsa.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace engine {

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
namespace {

using ErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetErrorHandler = int (*)(ErrorHandler);

void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

QuietAlsa::QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"))) set(&SayNothing);
}

QuietAlsa::~QuietAlsa() {
    if (!library_) return;
    // Null brings back ALSA's default handler, and it must be set before dlclose gives up this
    // handle.
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(library_, "snd_lib_error_set_handler"))) set(nullptr);
    dlclose(library_);
}
#else
QuietAlsa::QuietAlsa() = default;
QuietAlsa::~QuietAlsa() = default;
#endif

}  // namespace engine
