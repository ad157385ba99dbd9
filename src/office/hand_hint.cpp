/*
 * Moves a hint object with one tween and returns it to its home position, either when the tween
 * completes or when it is stopped early.
 */
#include "office/hand_hint.h"

#include "engine/core/transform.h"
#include "engine/tween/tweening.h"
#include "shell/game_settings.h"

namespace office {

void SendHandHint(engine::GameObject& hint, engine::Vec3 point, engine::Vec3 homeLocal) {
    // Removes an earlier trip first, so two tweens never pull the hint to different points.
    engine::KillTweensOf(hint.transform());
    hint.SetActive(true);
    // The hint may be destroyed during the trip, so the callback tests a Ref instead of keeping
    // the reference.
    engine::Ref<engine::GameObject> hintRef(&hint);
    engine::DOMove(hint.transform(), point, shell::GameSettings::Get().HINT_TOOL_ANIMATION_DURATION)
        .OnComplete([hintRef, homeLocal] {
            if (!hintRef) return;
            hintRef->transform()->SetLocalPosition(homeLocal);
            hintRef->SetActive(false);
        });
}

void StopHandHint(engine::GameObject& hint, engine::Vec3 homeLocal) {
    // Must come before the position is reset, or the running tween would move the hint away again.
    engine::KillTweensOf(hint.transform());
    hint.SetActive(false);
    hint.transform()->SetLocalPosition(homeLocal);
}

}  // namespace office
