#pragma once
// SpriteRadialFillProgressBar: shows a progress value as a radial fill of a ring sprite, through
// the float property of the ring's material that holds the arc still empty, in degrees.
#include <string>

#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace ui {

class SpriteRadialFillProgressBar : public engine::Component {
    DENTIST_COMPONENT(SpriteRadialFillProgressBar, engine::Component)
public:
    static void Reflect(engine::TypeBuilder<SpriteRadialFillProgressBar>& t);

    // The ring sprite; its own material is the one written.
    engine::Ref<engine::SpriteRenderer> radialFillMaterial;
    std::string fillParameterName = "_Arc2";

    // 0 = empty, 1 = full; not clamped.
    void SetProgress(float progress);

    void OnCreate() override;
};

}  // namespace ui
