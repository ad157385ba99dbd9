/*
 * Drives the scaler through WalkWithLock, which is given currentTarget and two callbacks: one
 * works on a spot for a frame and returns whether it is done, the other stops the particles. Tick
 * runs the walk only while the tool is picked and stops the particles otherwise; progress is
 * reported in both cases.
 */
#include "operations/tooth_stone_mechanic.h"

#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothStoneMechanic)

namespace {
constexpr float kWorkingEffectVolume = 0.35f;
// The lock holds until the point is more than twice the box away on either axis.
constexpr float kLockReleaseBoxes = 2;
}  // namespace

void ToothStoneMechanic::Reflect(engine::TypeBuilder<ToothStoneMechanic>& t) {
    t.Field("toolParticle", &ToothStoneMechanic::toolParticle);
}

void ToothStoneMechanic::StopParticle() {
    if (toolParticle) toolParticle->Stop();
}

void ToothStoneMechanic::Tick() {
    if (IsToolPicked()) CheckCurrentPositionAndSetProgress();
    else StopParticle();
    ReportProgress();
}

void ToothStoneMechanic::CheckCurrentPositionAndSetProgress() {
    const float speed = shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED;
    WalkWithLock(
        currentTarget, kLockReleaseBoxes,
        [this, speed](int index, office::ToolTarget& s) {
            PlayToolClipAtEffectVolume(kWorkingEffectVolume);
            if (toolParticle) toolParticle->Play();
            float p = ProgressAfterFrame(s, speed);
            const bool done = p > kSpotDone;
            if (done) {
                // Read before CompleteSpot, so the reward's place does not depend on what
                // completing does to the spot.
                const engine::Vec3 c = s.WorldPosition();
                if (CompleteSpot(index)) {
                    ShowRewardEffect(c);
                    EndMechanic(1);
                }
                StopParticle();
                // Set to exactly 1 so that the alpha below comes out as 0.
                p = 1;
            }
            if (engine::SpriteRenderer* sprite = s.targetSpriteRenderer.Get()) sprite->SetAlpha(1 - p);
            s.SetProgress(p);
            return done;
        },
        [this] { StopParticle(); });
}

}  // namespace operations
