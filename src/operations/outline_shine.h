#pragma once
// The shine on the outline of something the player can take (a spike, a microbe): a coefficient
// swings between 0 and 1 by frame time / TRASH_MIGATE_TIME per frame; each frame the outline colour
// is the blend of the two colours at the coefficient and the outline alpha is the coefficient.
// The renderer's own material carries the outline.
#include "engine/core/routine.h"
#include "engine/render/sprite_renderer.h"

namespace operations {

struct OutlineColors {
    engine::Color start;
    engine::Color end;
};

// Runs until stopped (start it with the owner's StartRoutine).
engine::Routine OutlineShine(engine::Ref<engine::SpriteRenderer> renderer, OutlineColors colors);

// One step of the shine: the outline at coefficient c (0..1).
void SetOutlineShine(engine::SpriteRenderer& renderer, OutlineColors colors, float c);

// The outline at rest: the start colour, alpha 0.
void ResetOutline(engine::SpriteRenderer& renderer, engine::Color start);

}  // namespace operations
