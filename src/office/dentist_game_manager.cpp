/*
 * Makes the office driver reachable through Instance() and covers its creation, disposal and
 * reward particles. OnCreate registers the service and then builds the level, while disposal
 * undoes any lowering of the effect volume.
 */
#include "office/dentist_game_manager.h"

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "sound/sound_control.h"

namespace office {

namespace {
constexpr double kRewardEffectLifetime = 5;
}  // namespace


DENTIST_REGISTER_COMPONENT(DentistGameManager)

void DentistGameManager::Reflect(engine::TypeBuilder<DentistGameManager>& t) {
    t.Field("skeletonCharacterMouth", &DentistGameManager::skeletonCharacterMouth)
        .Field("throatHint", &DentistGameManager::throatHint)
        .Field("rewardEffectTemplate", &DentistGameManager::rewardEffectTemplate)
        .Field("toothCompleteSound", &DentistGameManager::toothCompleteSound)
        .Field("currentCharacter", &DentistGameManager::currentCharacter);
    ReflectLevel(t);
}

DentistGameManager* DentistGameManager::Instance() { return engine::FindService<DentistGameManager>(); }

void DentistGameManager::OnCreate() {
    // Comes before BuildLevel so that Instance() can already find a driver while the patient is
    // being instantiated.
    service_.ProvideIfAbsent(*this);
    BuildLevel();
}

void DentistGameManager::OnDispose() {
    if (sound::SoundControl* sound = sound::SoundControl::Instance()) sound->ResetWorkingEffectVolume();
}

void DentistGameManager::ShowRewardEffect(engine::Vec3 position) {
    if (!rewardEffectTemplate) return;
    // Instantiate may yield null, so the delayed removal is scheduled only for an effect that
    // exists.
    if (engine::GameObject* effect = engine::Instantiate(*rewardEffectTemplate, position, engine::Quat::Identity()))
        engine::Destroy(effect, kRewardEffectLifetime);
}

}  // namespace office
