/*
 * Polls the tool in Tick until it reaches the target or the pointer is on it, then hands over to
 * the Whiten coroutine, which carries the operation to its end by timed waits. Tick and Whiten
 * share _isMechanicInprogress: Whiten raises it, and from then on Tick does nothing and
 * TargetPositions is empty.
 */
#include "operations/whitener_mechanic.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/tween/target_tweens.h"
#include "office/character_mouth.h"
#include "office/dentist_game_manager.h"
#include "operations/within_deviations.h"
#include "shell/game_settings.h"
#include "sound/sound_control.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(WhitenerMechanic)

engine::Routine WhitenerMechanic::Whiten(engine::Ref<WhitenerMechanic> op, int cycleCount) {
    // The setting times half a glow cycle, not the whole: at 0.5 s a cycle lasts 1 s, and the
    // three cycles that Tick asks for last 3 s.
    const float half = shell::GameSettings::Get().WHITENER_MECHANIC_DURATION;
    // Looked up afresh for each fade, since the target can go away during a wait. Without a
    // renderer the fades are skipped but the waits, sound and progress keep their timing.
    auto glow = [op] { return op && op->_whitenerMechanicTarget ? op->_whitenerMechanicTarget->effectSpriteRenderer.Get() : nullptr; };
    if (engine::SpriteRenderer* g = glow()) g->SetAlpha(0);
    op->_isMechanicInprogress = true;
    op->PlayToolOperationClip();
    // With three cycles OnProgress gets 1/3, 2/3 and 1. A count of 0 reports no progress and goes
    // straight to whitening the teeth.
    for (int i = 0; i < cycleCount; ++i) {
        sound::SoundControl::PlayEffectOnce(op->toolAudioClip);
        for (float alpha : {1.0f, 0.0f}) {
            if (engine::SpriteRenderer* g = glow()) engine::DOFade(g, alpha, half);
            co_await engine::WaitRealtime(half);
            // The operation may have been destroyed during the wait, so op has to be tested after
            // each one before it is used again.
            if (!op) co_return;
        }
        op->OnProgress(static_cast<float>(i + 1) / static_cast<float>(cycleCount));
    }
    office::DentistGameManager* manager = office::DentistGameManager::Instance();
    if (manager && manager->skeletonCharacterMouth)
        for (auto& tooth : manager->skeletonCharacterMouth->tooth)
            if (tooth) tooth->SetToothWhiteness(true);
    const bool hasPlace = static_cast<bool>(op->_whitenerMechanicTarget);
    op->ShowRewardEffect(hasPlace ? op->_whitenerMechanicTarget->WorldPosition() : engine::Vec3{});
    op->EndMechanic(2);
}

void WhitenerMechanic::Reflect(engine::TypeBuilder<WhitenerMechanic>& t) {
    t.Field("onMoveToEndPos", &WhitenerMechanic::onMoveToEndPos)
        .Field("_whitenerMechanicTarget", &WhitenerMechanic::_whitenerMechanicTarget)
        .Method("DoCompleteMechanic", &WhitenerMechanic::DoCompleteMechanic);
}

void WhitenerMechanic::OnStart() {
    if (!_whitenerMechanicTarget) return;
    const engine::Vec3 c = _whitenerMechanicTarget->WorldPosition();
    endPos = {c.x, c.y};
}

// Either test is enough: the graphic within the tolerance box, or the pointer on the target.
bool WhitenerMechanic::CheckCurrentPosition() const {
    if (graphicObject && _whitenerMechanicTarget) {
        const engine::Vec3 g = graphicObject->transform()->position();
        if (WithinDeviations(g, _whitenerMechanicTarget->WorldPosition(), Tolerance())) return true;
    }
    return IsUserMouseOnTarget(_whitenerMechanicTarget.Get());
}

void WhitenerMechanic::Tick() {
    if (isAnimated || !IsToolPicked() || _isMechanicInprogress || !CheckCurrentPosition()) return;
    isHintEnabled = false;
    office::DentistGameManager* manager = office::DentistGameManager::Instance();
    // Moved before the event fires and before Whiten starts, so listeners and the reward effect
    // find the target at the patient's position. endPos keeps the place read in OnStart.
    if (_whitenerMechanicTarget && manager && manager->currentCharacter)
        _whitenerMechanicTarget->transform()->SetLocalPosition(manager->currentCharacter->mouthGuardLocalPosition);
    onMoveToEndPos.Invoke();
    DoCompleteMechanic(3);
}

void WhitenerMechanic::DoCompleteMechanic(int cycleCount) {
    engine::StartContinuation(Whiten(engine::Ref<WhitenerMechanic>(this), cycleCount));
}

std::vector<engine::Vec3> WhitenerMechanic::TargetPositions() const {
    if (_isMechanicInprogress || !_whitenerMechanicTarget) return {};
    return {_whitenerMechanicTarget->WorldPosition()};
}

}  // namespace operations
