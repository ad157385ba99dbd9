/*
 * Runs the fill as a coroutine that advances the spot's progress and copies it to the blob's x and
 * y scale until it reaches 1.
 */
#include "operations/tooth_paste_targets.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "shell/game_settings.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(ToothPasteTargets)

void ToothPasteTargets::Reflect(engine::TypeBuilder<ToothPasteTargets>& t) {
    t.Field("toothPasteObject", &ToothPasteTargets::toothPasteObject);
}

engine::Routine ToothPasteTargets::AutoFillRoutine() {
    const float speed = shell::GameSettings::Get().TOOTH_PASTE_MECHANIC_SPEED;
    while (ProgressOnTarget() < 1) {
        // The step is both the gain and the wait: a 0.02 s frame at speed 2 adds 0.04 and then
        // waits 0.04 s.
        const float step = static_cast<float>(engine::Time::Get().deltaTime) * speed;
        SetProgress(ProgressOnTarget() + step);
        const float p = ProgressOnTarget();
        if (toothPasteObject) toothPasteObject->transform()->SetLocalScale({p, p, 0});
        co_await engine::WaitSeconds(step);
    }
    if (!onToothFilled.Empty()) onToothFilled.Raise(1);
}

}  // namespace operations
