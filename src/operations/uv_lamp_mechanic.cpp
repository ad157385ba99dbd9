/*
 * Cures spots one at a time and fades each one's glow as its progress rises. The lock is kept in
 * currentTarget, which each work step hands to WalkWithLock; the callback advances the spot and
 * returns whether it is done. TargetPositions reads the same lock.
 */
#include "operations/uv_lamp_mechanic.h"

#include "engine/core/transform.h"
#include "office/dentist_game_manager.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(UVLampMechanic)

namespace {
// Alpha runs from 0.5 down to 0, so a half-cured spot is drawn at 0.25.
const engine::Color kGlowStart = engine::Color::White().WithAlpha(0.5f);
const engine::Color kGlowEnd = engine::Color::White().WithAlpha(0);
}  // namespace

void UVLampMechanic::OnActivate() {
    UVLampOperation::OnActivate();
    office::DentistGameManager* manager = office::DentistGameManager::Instance();
    // Read at each activation, so the beam fits the patient who is current then; with no patient
    // it stays where it was.
    if (uvLampRadiation && manager && manager->currentCharacter)
        uvLampRadiation->transform()->SetLocalPosition(manager->currentCharacter->throatHintLocalPosition);
}

void UVLampMechanic::SetupTargets() {
    for (auto& target : targets)
        if (target) target->SetToothProgressBarActive(false);
}

void UVLampMechanic::CheckCurrentPositionAndSetProgress() {
    const float speed = shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED;
    WalkWithLock(currentTarget, 1, [this, speed](int index, office::ToolTarget& s) {
        PlayToolOperationClip();
        float p = ProgressAfterFrame(s, speed);
        const bool done = p > kSpotDone;
        if (done) {
            FinishSpot(index);
            // Exactly 1, so the last colour is fully transparent and the spot reports full
            // progress.
            p = 1;
        }
        if (engine::SpriteRenderer* sprite = s.targetSpriteRenderer.Get()) sprite->SetColor(engine::Lerp(kGlowStart, kGlowEnd, p));
        s.SetProgress(p);
        return done;
    });
}

std::vector<engine::Vec3> UVLampMechanic::TargetPositions() const { return TargetPositionsLockedFirst(currentTarget.Get()); }

}  // namespace operations
