// DentistGameManager's level flow: builds the level from the patient chosen in reception, brings
// the patient in, runs the operations one after another, then the reward and the victory.
#include <algorithm>

#include "analytics/events_analytics_adapter.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "engine/core/time.h"
#include "engine/services/screen.h"
#include "engine/tween/tweening.h"
#include "office/dentist_game_manager.h"
#include "office/left_hand_place.h"
#include "office/levels_config.h"
#include "shell/game_settings.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"
#include "shell/run_options.h"
#include "shell/scene_controller.h"
#include "sound/sound_control.h"
#include "ui/button_background_animation.h"

namespace office {

namespace {

constexpr float kProgressBarStepSeconds = 0.1f;
constexpr float kProgressBarFullThreshold = 0.99f;
constexpr float kVictoryCharacterScale = 0.55f;
constexpr engine::Vec3 kVictoryCharacterPosition{0, -3, 0};
constexpr float kVictoryMoveSeconds = 1;
constexpr float kPressScales[] = {0.8f, 1.2f, 1.0f};
constexpr float kPressStepSeconds = 0.1f;

// Reports one operation, identified by the name of its kind and not by a level number. BuildLevel
// sends it for the first operation and StartNewMechanic for each one after that.
void SendLevelStarted(const ToothOperation& operation) {
    analytics::EventsAnalyticsAdapter::SendLevelStarted(ToString(operation.OperationType()));
}

// Scales the rectangle to 0.8, 1.2 and back to 1, then runs the action.
void PlayButtonPress(engine::Transform* rect, std::function<void()> action) {
    engine::SequenceHandle press = engine::NewSequence();
    // Append plays the steps one after another, so the action runs after three steps of 0.1 s,
    // about 0.3 s after the press.
    for (float scale : kPressScales) press.Append(engine::DOScale(rect, scale, kPressStepSeconds));
    press.SetTarget(rect);
    press.OnComplete(std::move(action));
}

// The first camera tagged MainCamera, also before the scene's cameras have run their hooks.
engine::Camera* MainCamera() {
    if (engine::Camera* camera = engine::Camera::main()) return camera;
    for (engine::Camera* camera : engine::GameObject::FindObjectsOfType<engine::Camera>(true))
        if (camera->gameObject()->CompareTag("MainCamera")) return camera;
    return nullptr;
}

}  // namespace

// Called from Reflect, so these entries join the ones listed there. The strings are the names
// under which fields and methods are bound; when a C++ member is renamed its string has to stay,
// or data using the old name no longer matches.
void DentistGameManager::ReflectLevel(engine::TypeBuilder<DentistGameManager>& t) {
    t.Field("endCameraGamePos", &DentistGameManager::endCameraGamePos)
        .Field("startCameraMoveDuration", &DentistGameManager::startCameraMoveDuration)
        .Field("startCharacterPosition", &DentistGameManager::startCharacterPosition)
        .Field("startCharacterScale", &DentistGameManager::startCharacterScale)
        .Field("rewardCharacterMechanic", &DentistGameManager::rewardCharacterMechanic)
        .Field("toothOperations", &DentistGameManager::toothOperations)
        .Field("onCompleteMechanics", &DentistGameManager::onCompleteMechanics)
        .Field("onStartGame", &DentistGameManager::onStartGame)
        .Field("beforeStartSalivaEjectorMechanic", &DentistGameManager::beforeStartSalivaEjectorMechanic)
        .Field("progressBar", &DentistGameManager::progressBar)
        .Field("levelCanvas", &DentistGameManager::levelCanvas)
        .Field("homeButton", &DentistGameManager::homeButton)
        .Field("victoryEffectObject", &DentistGameManager::victoryEffectObject)
        .Field("particlesProgressBar", &DentistGameManager::particlesProgressBar)
        .Field("victorySoundEffect", &DentistGameManager::victorySoundEffect)
        .Field("lastProgressBarFillAmount", &DentistGameManager::lastProgressBarFillAmount)
        .Method("OnCompleteMechanic", &DentistGameManager::OnCompleteMechanic)
        .Method("SetUIProgress", &DentistGameManager::SetUIProgress)
        .Method("GoBackToReception", &DentistGameManager::GoBackToReception)
        .Method("StartSalivaEjectorMechanic", &DentistGameManager::StartSalivaEjectorMechanic)
        .Method("OnCompleteSalivaEjectorMechanic", &DentistGameManager::OnCompleteSalivaEjectorMechanic)
        .Method("DisableSounds", &DentistGameManager::DisableSounds);
}

// ---- building the level ------------------------------------------------------------------------

void DentistGameManager::BuildLevel() {
    // The mouth stays hidden while the level is put together. AttachMouth later sets its scale
    // back to 1 but does not activate it.
    if (CharacterMouth* mouth = skeletonCharacterMouth.Get()) {
        mouth->gameObject()->SetActive(false);
        mouth->transform()->SetLocalScale({0, 0, 0});
    }

    shell::PlayerData* data = shell::PlayerData::Instance();
    const std::vector<std::string>& queue = data->indexesOfPlacesCharactersReception->Value().indexes;
    // The last entry of the reception queue is the patient being treated: a queue of three gives
    // its third ID and the count 3. An empty queue gives an empty ID and the count 0, and the
    // configuration is still asked for.
    const std::string characterId = queue.empty() ? std::string() : queue.back();
    engine::Log::Info("Office: treating {}", characterId);
    const shell::RunOptions* run = engine::FindService<shell::RunOptions>();
    const LevelInfo levelInfo = LevelsConfig::GetLevelConfig(characterId, static_cast<int>(queue.size()),
                                                             run ? run->level : std::nullopt);

    // Must run before the level event at the end of this method, which takes the front of the list
    // as the first operation to play. Until this call toothOperations still holds every operation
    // of the scene.
    BuildOperationList(levelInfo);

    if (levelInfo.Character) {
        if (engine::GameObject* patient = engine::Instantiate(*levelInfo.Character, transform()))
            currentCharacter = patient->GetComponent<DentistSkeletonCharacter>();
    }
    // Needs currentCharacter, so it follows the instantiation; with no patient it returns without
    // touching the mouth.
    AttachMouth();

    engine::ApplicationSettings::Get().multiTouchEnabled = false;
    gameCamera = MainCamera();

    // The level number counts operations within one visit: it starts again at 1 here and
    // OnCompleteMechanic counts it up after each one.
    data->level->SetValue(1);
    data->level->Save();
    if (!toothOperations.empty()) SendLevelStarted(*toothOperations.front());
}

// Turns the scene's list into the level's playing order. For each kind in levelInfo.Operations,
// which must not be null, the first operation of that kind is taken, and operations of unlisted
// kinds are destroyed. With A, B and C in the scene and a level of C, A, the result is C, A and B
// is gone.
void DentistGameManager::BuildOperationList(const LevelInfo& levelInfo) {
    // A stage of a listed treatment is played through that treatment, never on its own, and it is
    // not the scene list's to destroy.
    std::vector<const ToothOperation*> stages;
    for (const engine::Ref<ToothOperation>& operation : toothOperations)
        if (operation)
            for (const ToothOperation* stage : operation->StageOperations()) stages.push_back(stage);
    // Stages are matched by address, not by kind, so a separate operation of the same kind as a
    // stage stays in the list.
    std::erase_if(toothOperations, [&stages](const auto& operation) {
        return std::find(stages.begin(), stages.end(), operation.Get()) != stages.end();
    });

    std::vector<engine::Ref<ToothOperation>> levelOperations;
    for (EToothOperation kind : *levelInfo.Operations) {
        auto found = std::find_if(toothOperations.begin(), toothOperations.end(), [kind](const auto& operation) {
            return operation && operation->OperationType() == kind;
        });
        if (found == toothOperations.end()) {
            // A kind the office lacks is left out; a number that is no kind at all is bad data.
            if (ToString(kind) == std::to_string(static_cast<int>(kind)))
                engine::Log::Error("Level: {} is no operation kind; the level goes on without it", ToString(kind));
            continue;
        }
        ToothOperation* operation = found->Get();
        levelOperations.push_back(operation);
        // Before any tool records where it rests: with the left hand the tools lie on the left.
        LeftHandPlace::MoveToRestingPlace(*operation->transform());
        for (ToothOperation* stage : operation->StageOperations()) LeftHandPlace::MoveToRestingPlace(*stage->transform());
        // Every chosen operation begins disabled and inactive, so nothing can be played during the
        // entrance; StartCurrentMechanic activates the first one when the patient has arrived.
        operation->Disable();
        operation->gameObject()->SetActive(false);
    }
    for (const engine::Ref<ToothOperation>& operation : toothOperations)
        if (operation && !levelInfo.ContainsOperation(operation->OperationType())) {
            // Switched off first, so that an operation of another level never sets up its targets.
            operation->gameObject()->SetActive(false);
            engine::Destroy(operation->gameObject());
        }

    // StartCurrentMechanic and OnStart dereference entries without a null check, so the finished
    // list may hold live operations only.
    std::erase_if(levelOperations, [](const auto& operation) { return !operation; });
    toothOperations = std::move(levelOperations);
}

void DentistGameManager::AttachMouth() {
    DentistSkeletonCharacter* patient = currentCharacter.Get();
    CharacterMouth* mouth = skeletonCharacterMouth.Get();
    if (!patient || !mouth) return;
    // The mouth belongs to the office and is shared by all patients; hanging it on the patient's
    // bone makes it follow the patient's animation and the entrance and victory moves.
    mouth->transform()->SetParent(patient->rootBoneForMouth.Get(), true);
    if (engine::SpriteRenderer* background = mouth->mouthBackgroundView.Get()) {
        background->sprite = patient->mouth;
        background->transform()->SetLocalPosition(patient->mouthLocalPosition);
    }
    // Reset after parenting, because position and scale count from the new parent. The scale line
    // also undoes the zero scale set in BuildLevel; without it the mouth would stay invisible even
    // when activated.
    mouth->transform()->SetLocalPosition({0, 0, 0});
    mouth->transform()->SetRotation(engine::Quat::Identity());
    mouth->transform()->SetLocalScale({1, 1, 1});
    if (engine::SpriteRenderer* xRay = mouth->xRayViewBackground.Get()) xRay->sprite = patient->xRayBackgroundSprite;
    if (throatHint) throatHint->SetLocalPosition(patient->throatHintLocalPosition);
    if (patient->isUseFang) mouth->SetUpFangs();
}

// ---- entrance ----------------------------------------------------------------------------------

void DentistGameManager::OnStart() {
    if (sound::SoundControl* sound = sound::SoundControl::Instance())
        sound->PlayAmbient(sound::AudioDefault::Office, true, 0, false, 1, true);

    // CompleteLevel is the last step of the level: StartNewMechanic starts the reward once the
    // operations run out, and the end of the reward leads there.
    if (RewardCharacterMechanic* reward = rewardCharacterMechanic.Get())
        rewardEnded_ = reward->OnEndMechanic.Connect(this, &DentistGameManager::CompleteLevel);

    if (gameCamera) gameCamera->transform()->SetPosition(endCameraGamePos);

    if (DentistSkeletonCharacter* patient = currentCharacter.Get()) {
        engine::Transform* body = patient->transform();
        // Read before the patient is moved to the start: the place it was instantiated at is where
        // the entrance has to end.
        const engine::Vec3 endPosition = body->position();
        body->SetLocalScale({startCharacterScale, startCharacterScale, startCharacterScale});
        body->SetPosition(startCharacterPosition);
        engine::DOScale(body, 1.0f, startCameraMoveDuration);
        sound::SoundControl::Say(sound::VoiceLine::PatientArrives);
        // The callback runs later, when the office may already have been left, so it holds a Ref
        // that can be tested instead of a bare this.
        engine::Ref<DentistGameManager> self(this);
        engine::DOMove(body, endPosition, startCameraMoveDuration).OnComplete([self] {
            if (!self) return;
            self->onStartGame.Invoke();
            self->StartCurrentMechanic();
        });
    }

    // The list is already cut down to this level, so only its operations and their stages drive
    // the progress bar. Stages are connected too because each has its own OnMechanicProgress.
    for (const engine::Ref<ToothOperation>& operation : toothOperations) {
        ForwardProgressOf(*operation);
        for (ToothOperation* stage : operation->StageOperations())
            if (stage) ForwardProgressOf(*stage);
    }
}

void DentistGameManager::ForwardProgressOf(ToothOperation& operation) {
    progress_.push_back(operation.OnMechanicProgress.Connect(this, &DentistGameManager::SetUIProgress));
}

void DentistGameManager::StartCurrentMechanic() {
    if (toothOperations.empty()) return;
    ToothOperation* current = toothOperations.front().Get();
    current->gameObject()->SetActive(true);
    // Cleared before StartMechanic, so that a completion reported from inside that call is
    // accepted and its mark is not wiped afterwards.
    currentReported_ = false;
    current->StartMechanic();
}

// ---- operations --------------------------------------------------------------------------------

void DentistGameManager::OnCompleteMechanic() {
    // Also bound for scene events through ReflectLevel. The once-per-start check sits in
    // OnOperationComplete, so a direct call moves the level on every time.
    shell::PlayerData* data = shell::PlayerData::Instance();
    shell::PlayerData::CountUp(*data->level);
    SetUIProgress(0);
    StartNewMechanic();
}

void DentistGameManager::OnOperationComplete(const ToothOperation& operation) {
    if (toothOperations.empty() || currentReported_) return;
    const ToothOperation* current = toothOperations.front().Get();
    const std::vector<ToothOperation*> stages = current->StageOperations();
    // Compared by address: a late report from an operation already removed from the list matches
    // neither the current one nor its stages and is dropped.
    if (&operation != current && std::find(stages.begin(), stages.end(), &operation) == stages.end()) return;
    // Set before the call, because StartNewMechanic clears the flag for the next operation. Set
    // afterwards, it would stay up and the next operation's own report would be ignored.
    currentReported_ = true;
    OnCompleteMechanic();
}

// Moves the level on by dropping the front of the list, which is always the current operation.
// With A, B left, A is deactivated and removed and B is started; with only B left, the list
// becomes empty and the reward begins.
void DentistGameManager::StartNewMechanic() {
    // A tool of the last operation may have lowered the effects; the player's volume stays saved.
    if (sound::SoundControl* sound = sound::SoundControl::Instance()) sound->ResetWorkingEffectVolume();
    // Already empty means the reward was started earlier, so a further call cannot start it twice.
    if (toothOperations.empty()) return;

    if (ToothOperation* finished = toothOperations.front().Get()) finished->gameObject()->SetActive(false);
    toothOperations.erase(toothOperations.begin());

    // The treatment is over. The patient sits up and OnBeforeReward is raised first, then the
    // mouth and the level canvas are hidden, so the reward mechanic starts with the treatment view
    // out of the way.
    if (toothOperations.empty()) {
        sound::SoundControl::Say(sound::VoiceLine::TreatmentDone);
        if (DentistSkeletonCharacter* patient = currentCharacter.Get()) {
            patient->PlaySittingAnimation();
            patient->DisableEyesAndEyelids();
            patient->OnBeforeReward.Invoke();
        }
        if (skeletonCharacterMouth) skeletonCharacterMouth->gameObject()->SetActive(false);
        if (levelCanvas) levelCanvas->SetActive(false);
        if (rewardCharacterMechanic) rewardCharacterMechanic->StartMechanic();
        return;
    }
    sound::SoundControl::Say(sound::VoiceLine::OperationDone);
    ToothOperation* next = toothOperations.front().Get();
    // Lowered before the next StartMechanic for the same reason as in StartCurrentMechanic: the
    // new operation may report at once.
    currentReported_ = false;
    next->StartMechanic();
    SendLevelStarted(*next);
}

// ---- level progress bar ------------------------------------------------------------------------

void DentistGameManager::SetUIProgress(float progress) {
    // Values above 0.99 go onto the bar at once as well as being animated.
    // lastProgressBarFillAmount is left alone, so the animation still starts from the last
    // animated value.
    if (progress > kProgressBarFullThreshold && progressBar) progressBar->SetFillAmount(progress);
    if (!progressBarRoutine) {
        progressBarRoutine = StartRoutine(ProgressBarAnimation(progress));
    } else if (gameObject()->activeInHierarchy()) {
        // Only one animation may write the bar. The new one picks up from
        // lastProgressBarFillAmount, which the old one stored at every step, so a change of target
        // halfway continues from the fill reached.
        StopRoutine(progressBarRoutine);
        progressBarRoutine = StartRoutine(ProgressBarAnimation(progress));
    }
}

engine::Routine DentistGameManager::ProgressBarAnimation(float progress) {
    // Kept in a local because the loop overwrites lastProgressBarFillAmount at each step;
    // interpolating from the member would bend the linear movement.
    const float from = lastProgressBarFillAmount;
    float t = 0;
    while (true) {
        // Each frame adds its share of 0.1 s: at 0.02 s per frame t runs 0.2, 0.4 and so on to 1,
        // and a bar going from 0.5 to 1 shows 0.6 first. The clamp makes a long frame land exactly
        // on progress.
        t = std::min(1.0f, t + static_cast<float>(engine::Time::Get().deltaTime) / kProgressBarStepSeconds);
        const float fill = engine::Lerp(from, progress, t);
        if (progressBar) progressBar->SetFillAmount(fill);
        if (particlesProgressBar) particlesProgressBar->SetProgress(fill);
        lastProgressBarFillAmount = fill;
        // Tested after the fill is written, so the target value itself is shown and stored before
        // the routine ends.
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

// ---- completion --------------------------------------------------------------------------------

void DentistGameManager::CompleteLevel(RewardObject*) {
    // Listeners hear of the completion before the win animation, the sounds and the camera move
    // begin.
    onCompleteMechanics.Invoke();
    if (DentistSkeletonCharacter* patient = currentCharacter.Get()) {
        patient->PlayWinAnimation();
        engine::DOScale(patient->transform(), kVictoryCharacterScale, kVictoryMoveSeconds);
        engine::DOMove(patient->transform(), kVictoryCharacterPosition, kVictoryMoveSeconds);
    }
    sound::SoundControl::PlayEffectOnce(victorySoundEffect);
    sound::SoundControl::Say(sound::VoiceLine::PresentGiven);
    if (victoryEffectObject) victoryEffectObject->SetActive(true);

    if (!gameCamera) return;
    // OnStart already put the camera at this position, so unless something moved it since, the
    // tween acts as a pause of startCameraMoveDuration before the win panel. The callback captures
    // nothing and looks up its services when it runs, so it does not depend on this object. The
    // game is counted and saved only here, and only when there is a panel manager.
    engine::DOMove(gameCamera->transform(), endCameraGamePos, startCameraMoveDuration).OnComplete([] {
        shell::PanelManager* panels = shell::PanelManager::Instance();
        if (!panels) return;
        panels->ShowWinPanel();
        shell::PlayerData* data = shell::PlayerData::Instance();
        shell::PlayerData::CountUp(*data->playedGamesCount);
        data->playedGamesCount->Save();
    });
}

// ---- scene wiring ------------------------------------------------------------------------------

void DentistGameManager::GoBackToReception() {
    auto load = [] {
        // The routine is started on the scene controller, so the fade does not hang on this
        // object, which belongs to the scene being left.
        if (shell::SceneController* controller = shell::SceneController::Instance())
            controller->StartRoutine(controller->LoadSceneByFade(shell::GameSettings::Get().RECEPTION_SCENE_NAME));
    };
    // The press animation is optional: without a button, its animation component or a background
    // the scene loads immediately, otherwise about 0.3 s later.
    auto* animation = homeButton ? homeButton->GetComponent<ui::ButtonBackgroundAnimation>() : nullptr;
    if (animation && animation->buttonBackground)
        PlayButtonPress(animation->buttonBackground.Get(), load);
    else
        load();
}

void DentistGameManager::StartSalivaEjectorMechanic() {
    SetUIProgress(0);
    beforeStartSalivaEjectorMechanic.Invoke();
}

void DentistGameManager::OnCompleteSalivaEjectorMechanic() {
    SetUIProgress(0);
    // The saliva ejector is an interlude: the list is not advanced and the level number not
    // counted up, and the operation at the front gets StartMechanic again.
    if (!toothOperations.empty()) toothOperations.front()->StartMechanic();
}

void DentistGameManager::DisableSounds() {
    if (sound::SoundControl* sound = sound::SoundControl::Instance()) sound->ChangeSoundStatus();
}

}  // namespace office
