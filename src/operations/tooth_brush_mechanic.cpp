/*
 * Brushes spots away one at a time while the tool is held. Tick calls
 * CheckCurrentPositionAndSetProgress, which advances the first spot under the brush and starts the
 * particles; its false result tells Tick to stop them. Progress is reported every frame, brushing
 * or not.
 */
#include "operations/tooth_brush_mechanic.h"

#include "engine/core/transform.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothBrushMechanic)

namespace {
constexpr float kBrushingEffectVolume = 0.5f;
}  // namespace

void ToothBrushMechanic::Reflect(engine::TypeBuilder<ToothBrushMechanic>& t) {
    t.Field("toolParticle", &ToothBrushMechanic::toolParticle);
}

void ToothBrushMechanic::OnStart() {
    SpotsOperation::OnStart();
    for (auto& target : targets)
        if (target) target->SetProgress(0);
}

void ToothBrushMechanic::Tick() {
    if (!IsToolPicked()) RunParticle(toolParticle.Get(), false, true);
    else if (!CheckCurrentPositionAndSetProgress()) RunParticle(toolParticle.Get(), false, false);
    ReportProgress();
}

bool ToothBrushMechanic::CheckCurrentPositionAndSetProgress() {
    const int index = FirstSpotUnderWorkingPoint();
    if (index < 0) return false;
    // A separate reference, so the lines after CompleteSpot don't depend on the list still holding
    // this spot at the same index.
    engine::Ref<office::ToolTarget> spot = targets[index];
    PlayToolClipAtEffectVolume(kBrushingEffectVolume);
    RunParticle(toolParticle.Get(), true, false);
    if (engine::Transform* food = spot->transform()->childCount() > 0 ? spot->transform()->GetChild(0) : nullptr)
        food->gameObject()->SetActive(false);
    float p = ProgressAfterFrame(*spot, shell::GameSettings::Get().TOOTH_STONE_MECHANIC_SPEED);
    if (p > kSpotDone) {
        // A true result is taken to mean that no spots remain, and only then does the operation
        // end.
        if (CompleteSpot(index)) {
            ShowRewardEffectAtMouth();
            if (graphicObject) graphicObject->SetActive(false);
            EndMechanic(1);
        }
        // Pinning the value to 1 gives an alpha of exactly 0 below; an overshoot to 1.03 would
        // give -0.03, and a value just past the threshold could leave a faint trace.
        p = 1;
    }
    if (engine::SpriteRenderer* sprite = spot->targetSpriteRenderer.Get()) sprite->SetAlpha(1 - p);
    spot->SetProgress(p);
    return true;
}

}  // namespace operations
