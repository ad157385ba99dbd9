/*
 * Cures one spot per frame and remembers none: each step asks again for the first spot under the
 * working point, so the spot being worked on can change from frame to frame.
 */
#include "operations/uv_lamp_for_tooth_pate_mechanic.h"

#include "engine/core/transform.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(UVLampForToothPateMechanic)

bool UVLampForToothPateMechanic::CheckCurrentPositionAndSetProgress() {
    const int index = FirstSpotUnderWorkingPoint();
    if (index < 0) return false;
    // Held as its own Ref because FinishSpot takes the spot out of the list, while the lines after
    // it still use the spot.
    engine::Ref<office::ToolTarget> s = targets[index];
    PlayToolOperationClip();
    float p = ProgressAfterFrame(*s, shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED * 0.5f);
    if (p > kSpotDone) {
        s->SetProgress(1);
        if (s->targetSpriteRenderer) s->targetSpriteRenderer->SetAlpha(0);
        FinishSpot(index);
        p = 1;
    }
    // Alpha is 1 - p: progress 0.25 draws the spot at alpha 0.75.
    const engine::Color faded = engine::Lerp(engine::Color::White(), engine::Color::White().WithAlpha(0), p);
    engine::Transform* spot = s->currentObjectTransform ? s->currentObjectTransform.Get() : s->transform();
    if (spot->childCount() > 0)
        if (auto* child = spot->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>()) child->SetColor(faded);
    if (s->targetSpriteRenderer) s->targetSpriteRenderer->SetColor(faded);
    s->SetProgress(p);
    return true;
}

}  // namespace operations
