/*
 * Writes the local scale frame by frame from a routine, and uses a tween just for the way back
 * after a stop. OnActivate records the resting scale, which the pulses and StopMigate then take as
 * their base. StartMigate and the automatic start both go through RunMigate, which keeps the
 * handle that StopMigate needs.
 */
#include "ui/migate_animation.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/tween/transform_tweens.h"
#include "shell/accessibility.h"
#include "ui/scale_compare.h"

namespace ui {

namespace {
constexpr int kEndless = -1;
constexpr float kReturnSeconds = 0.1f;
// Progress this close to 1 is 1, so that summed frame times end a step on its last frame.
constexpr float kStepEndSnap = 1e-4f;
}  // namespace

DENTIST_REGISTER_COMPONENT(MigateAnimation)

void MigateAnimation::Reflect(engine::TypeBuilder<MigateAnimation>& t) {
    t.Field("migateCoefficient", &MigateAnimation::migateCoefficient)
        .Field("migateStepDuration", &MigateAnimation::migateStepDuration)
        .Field("delayBetweenMigates", &MigateAnimation::delayBetweenMigates)
        .Field("startOnActivate", &MigateAnimation::startOnActivate)
        .Field("initialScale", &MigateAnimation::initialScale)
        .Method("StartMigate", &MigateAnimation::StartMigate)
        .Method("StopMigate", &MigateAnimation::StopMigate);
}

void MigateAnimation::OnActivate() {
    initialScale = transform()->localScale();
    if (startOnActivate) RunMigate(kEndless);
}

void MigateAnimation::StartMigate(int loopsCount) {
    if (!gameObject()->activeSelf()) return;
    if (hasMigateRoutine_) StopMigate();
    // When the object itself is on but a parent is off, an earlier pulse has been stopped by now
    // and no new one starts.
    if (gameObject()->activeInHierarchy()) RunMigate(loopsCount);
}

void MigateAnimation::StopMigate() {
    if (hasMigateRoutine_) migateRoutine.Stop();
    if (ScalesDiffer(transform()->localScale(), initialScale)) {
        // An earlier return may still be running; killing it leaves one return tween writing the
        // scale.
        returnTween_.Kill();
        returnTween_ = engine::DOScale(transform(), initialScale, kReturnSeconds);
    }
}

void MigateAnimation::RunMigate(int loopsCount) {
    migateRoutine = StartRoutine(Migate(loopsCount));
    hasMigateRoutine_ = true;
}

engine::Routine MigateAnimation::Migate(int loopsCount) {
    // A calm screen pulses slowly.
    const float stepSeconds = shell::Accessibility::PulseSeconds(migateStepDuration);
    // A count of 0, or a negative one other than -1, runs no pulse at all.
    for (int pulse = 1; loopsCount == kEndless || pulse <= loopsCount; ++pulse) {
        // With a resting scale of 1 and a coefficient of 0.1 the targets are 1.1, 0.9 and 1. At
        // the default times a pulse takes about 3 * 0.2 + 0.05 = 0.65 seconds.
        const engine::Vec3 steps[] = {initialScale * (1 + migateCoefficient), initialScale * (1 - migateCoefficient),
                                      initialScale};
        engine::Vec3 from = initialScale;
        for (engine::Vec3 to : steps) {
            float p = 0;
            do {
                // Progress is the share of the step this frame covers: a 0.05 second frame in a
                // 0.2 second step adds 0.25, so four such frames finish it. The cap at 1 keeps a
                // long frame from carrying the scale past its target.
                p = std::min(p + static_cast<float>(engine::Time::Get().deltaTime) / stepSeconds, 1.0f);
                if (p > 1 - kStepEndSnap) p = 1;
                transform()->SetLocalScale(engine::Lerp(from, to, p));
                co_await engine::NextFrame();
            } while (p < 1);
            from = to;
        }
        co_await engine::WaitSeconds(delayBetweenMigates);
    }
}

}  // namespace ui
