#pragma once
// DisplayBackend: where frames are drawn and where the player's input comes from. One small
// interface per platform: a window (platform/sdl) or an off-screen surface (platform/headless),
// both drawn through an SDL renderer.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/image_file.h"

struct SDL_Renderer;

namespace engine {

class PointerDevice;
class ApplicationSettings;

// A key or focus change the platform reported (the game reads neither today; recordings keep them).
struct PlatformEvent {
    enum class Kind : std::uint8_t { KeyDown, KeyUp, FocusGained, FocusLost };
    Kind kind = Kind::KeyDown;
    std::int32_t key = 0;  // SDL key code, for the key kinds
    bool operator==(const PlatformEvent&) const = default;
};

class DisplayBackend {
public:
    virtual ~DisplayBackend() = default;

    virtual SDL_Renderer* renderer() = 0;
    // The pixel format of what the renderer draws on (an SDL pixel format; 0, SDL's unknown, when
    // not known).
    virtual std::uint32_t outputFormat() { return 0; }
    // The size of the drawn frame in pixels.
    void OutputSize(int& width, int& height);
    virtual float dpi() { return 96; }
    // The device of the player's pointer, or null (headless: the engine's scripted pointer stays).
    virtual std::shared_ptr<PointerDevice> pointerDevice() { return nullptr; }

    // Handles pending platform events; false when the player asked to quit.
    virtual bool PumpEvents() = 0;
    // The key and focus changes the last PumpEvents saw.
    const std::vector<PlatformEvent>& platformEvents() const { return platformEvents_; }
    // Changes the drawn frame's size (a replay repeating a resized window); false when it cannot.
    virtual bool Resize(int width, int height) = 0;
    // Shows the drawn frame.
    virtual void Present() = 0;
    // Takes over the settings that reach the platform (screen sleep).
    virtual void Apply(const ApplicationSettings&) {}

    // The last drawn frame (call before Present): false when it cannot be read.
    bool ReadPixels(ImagePixels& out);
    // Why the last call that failed did (SDL's error text).
    static std::string LastError();

protected:
    std::vector<PlatformEvent> platformEvents_;
};

}  // namespace engine
