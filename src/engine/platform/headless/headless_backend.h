#pragma once
// HeadlessBackend: draws frames into an off-screen surface with SDL's software renderer. Needs
// no display and no video subsystem; there are no platform events.
#include <string>

#include "engine/render/display_backend.h"

struct SDL_Surface;

namespace engine {

class HeadlessBackend final : public DisplayBackend {
public:
    // On failure `renderer()` is null and `error` says why.
    HeadlessBackend(int width, int height, std::string& error);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    SDL_Renderer* renderer() override { return renderer_; }
    std::uint32_t outputFormat() override;
    bool PumpEvents() override { return true; }
    // A new surface and renderer of that size: what was drawn with the old renderer must be let go first.
    bool Resize(int width, int height) override;
    void Present() override {}

private:
    bool Make(int width, int height, std::string& error);
    void Free();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
