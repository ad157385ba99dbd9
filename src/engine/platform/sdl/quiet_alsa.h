#pragma once
// Keeps the ALSA library from printing its own errors to the console: on a machine without a
// sound card it prints eight "ALSA lib ..." lines while SDL looks for a device, before the game's
// own one-line warning says the same. Loads the library SDL will use and gives it a handler that
// says nothing; elsewhere (no ALSA, the browser) it does nothing. Keep it alive while SDL's audio
// runs.
namespace engine {

class QuietAlsa {
public:
    QuietAlsa();
    ~QuietAlsa();
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    [[maybe_unused]] void* library_ = nullptr;  // unused where there is no ALSA
};

}  // namespace engine
