#pragma once
// HeadlessBackend: draws frames into an off-screen surface with SDL's software renderer. Needs
// no display and no video subsystem; there are no platform events.
#include <string>

#include "engine/render/display_backend.h"

namespace engine {

class HeadlessBackend final : public DisplayBackend {
public:
    // On failure `renderer()` is null and `error` says why.
    HeadlessBackend(int width, int height, std::string& error);
    ~HeadlessBackend() override;
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    SDL_Renderer* renderer() override { return renderer_; }
    bool PumpEvents() override { return true; }
    void Present() override {}

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
