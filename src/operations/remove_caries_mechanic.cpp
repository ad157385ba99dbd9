/*
 * Drills caries spots frame by frame: Tick finds the spot under the tool, advances it and uses one
 * progress value for both its colour and its tooth.
 */
#include "operations/remove_caries_mechanic.h"

#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(RemoveCariesMechanic)

void RemoveCariesMechanic::Reflect(engine::TypeBuilder<RemoveCariesMechanic>& t) {
    t.Field("toolParticle", &RemoveCariesMechanic::toolParticle);
}

void RemoveCariesMechanic::SetupTargets() {
    for (auto& target : targets)
        if (target) target->SetToothProgressBarActive(true);
}

void RemoveCariesMechanic::Tick() {
    // The check does the drilling itself and is skipped while the tool isn't held; the particles
    // stop in both cases.
    if (!IsToolPicked() || !CheckCurrentPositionAndSetProgress()) RunParticle(toolParticle.Get(), false, true);
    ReportProgress();
}

bool RemoveCariesMechanic::CheckCurrentPositionAndSetProgress() {
    const int index = FirstSpotUnderWorkingPoint();
    if (index < 0) return false;
    office::ToolTarget* s = targets[index].Get();
    PlayToolOperationClip();
    RunParticle(toolParticle.Get(), true, false);
    float p = ProgressAfterFrame(*s, shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED * 0.5f);
    // Held by reference because CompleteSpot runs before the final colour and progress are
    // written, so the spot isn't looked up by index again.
    engine::Ref<office::ToolTarget> spot = s;
    if (p > kSpotDone) {
        if (CompleteSpot(index)) {
            ShowRewardEffectAtMouth();
            EndMechanic(1);
        }
        // Snaps to full, leaving the spot wholly black; at p = 0.25 it would be tinted 0.75 grey.
        p = 1;
    }
    if (engine::SpriteRenderer* sprite = spot->targetSpriteRenderer.Get())
        sprite->SetColor(engine::Lerp(engine::Color::White(), engine::Color{0, 0, 0, 1}, p));
    spot->SetProgress(p);
    return true;
}

}  // namespace operations
