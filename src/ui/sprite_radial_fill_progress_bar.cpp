/*
 * Shows progress on a ring by writing the angle still empty into its material, beginning with an
 * empty ring at creation.
 */
#include "ui/sprite_radial_fill_progress_bar.h"

namespace ui {

namespace {
constexpr float kFullCircle = 360.0f;
}  // namespace

DENTIST_REGISTER_COMPONENT(SpriteRadialFillProgressBar)

void SpriteRadialFillProgressBar::Reflect(engine::TypeBuilder<SpriteRadialFillProgressBar>& t) {
    t.Field("radialFillMaterial", &SpriteRadialFillProgressBar::radialFillMaterial)
        .Field("fillParameterName", &SpriteRadialFillProgressBar::fillParameterName)
        .Method("SetProgress", &SpriteRadialFillProgressBar::SetProgress);
}

void SpriteRadialFillProgressBar::OnCreate() { SetProgress(0); }

void SpriteRadialFillProgressBar::SetProgress(float progress) {
    // The value falls as progress rises: 0 writes 360, 0.25 writes 270 and 1 writes 0. With no
    // renderer set the call has no effect.
    if (engine::SpriteRenderer* ring = radialFillMaterial.Get())
        ring->material().SetFloat(fillParameterName, kFullCircle - progress * kFullCircle);
}

}  // namespace ui
