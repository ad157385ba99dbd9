/*
 * Wears the coating off the tongue while the held scraper rubs it. Each frame Tick asks
 * CheckWorkingZone whether the movement counts; if so, Clean lowers colorAlpha, which sets both
 * the progress and the coating's transparency, and if not, a held tool brings up the hint.
 * CheckWorkingZone measures against previousPosition, so Tick may overwrite that only after the
 * check.
 */
#include "operations/tongue_cleaning_mechanic.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "operations/within_deviations.h"
#include "shell/accessibility.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(TongueCleaningMechanic)

namespace {
constexpr float kCleanAlpha = 0.1f;
constexpr float kEffectStopDebounceSeconds = 0.5f;
}  // namespace

void TongueCleaningMechanic::Reflect(engine::TypeBuilder<TongueCleaningMechanic>& t) {
    t.Field("tongueCleaningTarget", &TongueCleaningMechanic::tongueCleaningTarget)
        .Field("minScratchingDistance", &TongueCleaningMechanic::minScratchingDistance)
        .Field("workingEffect", &TongueCleaningMechanic::workingEffect);
}

void TongueCleaningMechanic::OnStart() {
    colorAlpha = 1;
    if (tongueCleaningTarget) {
        const engine::Vec3 c = tongueCleaningTarget->WorldPosition();
        endPos = {c.x, c.y};
    }
    // Seeds the comparison point, so the first frame doesn't measure a jump from the origin and
    // count it as rubbing.
    previousPosition = WorkingPoint();
}

bool TongueCleaningMechanic::CheckWorkingZone() {
    // The distance is the movement within one frame, not along a whole stroke. With
    // minScratchingDistance at its default of 0, a resting tool passes as well.
    const engine::Vec3 w = WorkingPoint();
    bool working = false;
    // With steady hands a resting finger scrapes as a rubbing one does.
    const bool scraping = (w - previousPosition).Length() >= minScratchingDistance ||
                          shell::Accessibility::Is(shell::AccessOption::SteadyHands);
    if (tongueCleaningTarget && scraping) working = WithinDeviations(w, tongueCleaningTarget->WorldPosition(), Tolerance());
    SetupWorkingEffect(working);
    return working;
}

void TongueCleaningMechanic::SetupWorkingEffect(bool isWorking) {
    if (!workingEffect) return;
    if (isWorking) {
        if (!workingEffect->isEmitting()) workingEffect->Play();
        return;
    }
    const float now = static_cast<float>(engine::Time::Get().time);
    // The wait counts from the previous stop, not from the end of rubbing. After a stop at 10.0 s
    // and a restart at 10.1 s, rubbing that ends at 10.2 s leaves the effect running until just
    // after 10.5 s.
    if (workingEffect->isEmitting() && now - previousStopTime > kEffectStopDebounceSeconds) {
        workingEffect->Stop();
        previousStopTime = now;
    }
}

void TongueCleaningMechanic::Tick() {
    if (IsToolPicked() && !isAnimated && CheckWorkingZone()) {
        previousPosition = WorkingPoint();
        Clean();
        return;
    }
    previousPosition = WorkingPoint();
    if (IsToolPicked() && tongueCleaningTarget) tongueCleaningTarget->Hint();
}

void TongueCleaningMechanic::Clean() {
    // Not null here: CheckWorkingZone returns true only when the target is set.
    TongueCleaningTarget* tongue = tongueCleaningTarget.Get();
    // The pulse must stop before the colour is read. Stopping restores the coating's own colour;
    // read earlier, a mid-pulse tint would be written back as the coating's colour.
    tongue->DisableHint();
    engine::SpriteRenderer* coating = tongue->targetSpriteRenderer.Get();
    const engine::Color colour = coating ? coating->GetColor() : engine::Color::White();
    // The loss depends on time, not on frame count: with a duration of 1 s, a 0.02 s frame takes
    // 0.02 off, and the 0.1 threshold is reached after about 0.9 s of rubbing.
    colorAlpha -= static_cast<float>(engine::Time::Get().deltaTime) /
                  shell::GameSettings::Get().TONGUE_CLEANING_MECHANIC_DURATION;
    PlayToolOperationClip();
    // Progress in this branch stays below 0.9; the finishing frame then jumps to 1.
    if (colorAlpha > kCleanAlpha) {
        OnProgress(1 - colorAlpha);
        if (coating) coating->SetColor(colour.WithAlpha(colorAlpha));
        return;
    }
    // Once the tongue is inactive, WorkingPointOnTarget gives false and TargetPositions gives an
    // empty list.
    tongue->gameObject()->SetActive(false);
    OnProgress(1);
    ShowRewardEffect(tongue->WorldPosition());
    if (graphicObject) graphicObject->SetActive(false);
    EndMechanic(1);
    gameObject()->SetActive(false);
}

bool TongueCleaningMechanic::WorkingPointOnTarget() const {
    return tongueCleaningTarget && tongueCleaningTarget->gameObject()->activeInHierarchy() &&
           WithinDeviations(WorkingPoint(), tongueCleaningTarget->WorldPosition(), Tolerance());
}

std::vector<engine::Vec3> TongueCleaningMechanic::TargetPositions() const {
    if (!tongueCleaningTarget || !tongueCleaningTarget->gameObject()->activeInHierarchy()) return {};
    return {tongueCleaningTarget->WorldPosition()};
}

}  // namespace operations
