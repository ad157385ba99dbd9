#pragma once
// ScreenQuad: a picture's rectangle placed on the output (SDL pixels, y down), as its four
// corners bottom-left, bottom-right, top-right, top-left of the picture. Any point of the picture
// given in its unit square (u right, v up) maps affinely onto it.
#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/rect.h"

namespace engine {

class Camera;
class DrawContext;
class Texture;

struct ScreenQuad {
    SDL_FPoint corners[4];

    SDL_FPoint At(Vec2 unit) const {
        return {corners[0].x + (corners[1].x - corners[0].x) * unit.x + (corners[3].x - corners[0].x) * unit.y,
                corners[0].y + (corners[1].y - corners[0].y) * unit.x + (corners[3].y - corners[0].y) * unit.y};
    }
    // Output pixels along the picture's bottom edge.
    float WidthInPixels() const;
};

// A rectangle of an object's local space (x right, y up) through its matrix and a camera.
ScreenQuad ProjectWorldRect(const Mat4& localToWorld, Rect local, const Camera& camera, int outputHeight);
// A rectangle of a space whose matrix already lands in screen pixels with y up (the UI).
ScreenQuad ProjectScreenRect(const Mat4& localToScreen, Rect local, int outputHeight);

// Draws the parts of a picture given as polygons of its unit square. `alphas`, when given, scales
// the colour's alpha per point (one value per point of `polygon`).
void DrawUnitPolygon(DrawContext& context, const std::shared_ptr<Texture>& texture, const ScreenQuad& quad,
                     const std::vector<Vec2>& polygon, SDL_Color color, const std::vector<float>* alphas = nullptr,
                     SDL_BlendMode blend = SDL_BLENDMODE_BLEND);
// The level of `texture` DrawUnitPolygon samples on `quad`.
int UnitPolygonLevel(const Texture& texture, const ScreenQuad& quad);

}  // namespace engine
