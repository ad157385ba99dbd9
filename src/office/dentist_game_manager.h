#pragma once
// DentistGameManager: the office scene's singleton. This file holds what the office's parts
// reach while a level runs: the instance, the patient and its mouth interior, the throat hint,
// the sound of a finished tooth and the reward particles. The level flow lives beside it.
#include <memory>
#include <vector>

#include "engine/audio/audio_asset.h"
#include "engine/core/component.h"
#include "engine/core/resources.h"
#include "engine/core/routine.h"
#include "engine/core/scene_event.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "office/character_mouth.h"
#include "office/dentist_skeleton_character.h"
#include "office/level_info.h"
#include "office/reward_character_mechanic.h"
#include "office/tooth_operation.h"
#include "ui/ui_progress_bar_particle.h"

namespace office {

class DentistGameManager : public engine::Behaviour {
    DENTIST_COMPONENT(DentistGameManager, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<DentistGameManager>& t);

    // The live driver of the office scene, or null.
    static DentistGameManager* Instance();
    // Set and cleared by the saliva ejector.
    bool IsNeedToStartSalivaEjectorMechanic = false;

    engine::Ref<CharacterMouth> skeletonCharacterMouth;
    engine::Ref<engine::Transform> throatHint;
    std::shared_ptr<engine::Template> rewardEffectTemplate;
    std::shared_ptr<engine::AudioClip> toothCompleteSound;
    engine::Ref<DentistSkeletonCharacter> currentCharacter;  // set while the level is built

    const std::shared_ptr<engine::AudioClip>& ToothCompleteSound() const { return toothCompleteSound; }

    // Reward particles at a world position, removed 5 s later.
    void ShowRewardEffect(engine::Vec3 position);

    void OnCreate() override;
    // Leaving the office while a tool works (the home button) does not keep the effects lowered.
    void OnDispose() override;

    // ---- level flow (dentist_game_manager_level.cpp) ----
    engine::Vec3 endCameraGamePos;
    float startCameraMoveDuration = 1.0f;
    engine::Vec3 startCharacterPosition;
    float startCharacterScale = 0.75f;
    engine::Ref<RewardCharacterMechanic> rewardCharacterMechanic;
    // In the scene: every operation of the office; once built: the level's operations still to
    // play, the current one first.
    std::vector<engine::Ref<ToothOperation>> toothOperations;
    engine::SceneEvent<> onCompleteMechanics;
    engine::SceneEvent<> onStartGame;
    engine::SceneEvent<> beforeStartSalivaEjectorMechanic;
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::GameObject> levelCanvas;
    engine::Ref<engine::Button> homeButton;
    engine::Ref<engine::GameObject> victoryEffectObject;
    engine::Ref<ui::UIProgressBarParticle> particlesProgressBar;
    std::shared_ptr<engine::AudioClip> victorySoundEffect;
    engine::RoutineHandle progressBarRoutine;
    engine::Ref<engine::Camera> gameCamera;
    float lastProgressBarFillAmount = 0;

    const std::vector<engine::Ref<ToothOperation>>& ToothOperations() const { return toothOperations; }

    void OnStart() override;
    // The current operation is finished: count it and start the next one.
    void OnCompleteMechanic();
    // An operation that hands the level on itself reports here (ToothOperation::ReportCompleteToDriver).
    // The level moves on once per start of the current operation, when the reporter is that
    // operation or one of its stages; any other report is ignored.
    void OnOperationComplete(const ToothOperation& operation);
    void StartNewMechanic();
    // Animates the level progress bar to `progress`.
    void SetUIProgress(float progress);
    void CompleteLevel(RewardObject* rewardObject);

    // Scene wiring.
    void GoBackToReception();
    void StartSalivaEjectorMechanic();
    void OnCompleteSalivaEjectorMechanic();
    void DisableSounds();

private:
    static void ReflectLevel(engine::TypeBuilder<DentistGameManager>& t);
    void BuildLevel();
    void BuildOperationList(const LevelInfo& levelInfo);
    void AttachMouth();
    void StartCurrentMechanic();
    engine::Routine ProgressBarAnimation(float progress);
    void ForwardProgressOf(ToothOperation& operation);

    bool currentReported_ = false;  // the current operation has reported its completion
    engine::Connection rewardEnded_;
    std::vector<engine::Connection> progress_;  // OnMechanicProgress of the operations and their stages
    engine::ServiceEntry<DentistGameManager> service_;
};

}  // namespace office
