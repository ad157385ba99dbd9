/*
 * Sets up a simple reception with a single visible patient. On start it derives a queue from the
 * level config and the number of played games, saves it in the reception's queue record, shows the
 * last entry crying and waits for the accept button. The queue is computed afresh at each start,
 * so an earlier saved order has no influence. StartDentistGame then hands over to the office scene
 * once.
 */
#include "reception/reception_stand_in.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/core/log.h"
#include "engine/core/scene_loader.h"
#include "office/dentist_skeleton_character.h"
#include "office/levels_config.h"
#include "office/play_custom_skeleton_animation_after_start.h"
#include "shell/game_settings.h"
#include "shell/loading_panel.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"
#include "shell/scene_controller.h"
#include "sound/sound_control.h"

namespace reception {

namespace {
engine::Ref<ReceptionStandIn> instance;
}

void ReceptionStandIn::Reflect(engine::TypeBuilder<ReceptionStandIn>& t) {
    using C = ReceptionStandIn;
    t.Field("acceptCharacterButton", &C::acceptCharacterButton)
        .Field("patientPlace", &C::patientPlace)
        .Field("cryAnimationName", &C::cryAnimationName)
        .Method("StartDentistGame", &C::StartDentistGame);
}

ReceptionStandIn* ReceptionStandIn::Instance() { return instance.Get(); }

// The newest one takes the slot, and OnDispose leaves the slot alone if another has taken it
// since.
void ReceptionStandIn::OnCreate() { instance = this; }

void ReceptionStandIn::OnDispose() {
    if (instance.Get() == this) instance = nullptr;
}

std::vector<std::string> ReceptionStandIn::QueueForVisit(const std::vector<std::string>& characters,
                                                         int playedGames) {
    if (characters.empty()) return {};
    const int n = static_cast<int>(characters.size());
    // The front moves on by one character per played game and wraps round. Adding n covers a count
    // of 0: with three characters, -1 % 3 is -1 in C++, and the sum gives index 2.
    const int front = ((playedGames - 1) % n + n) % n;
    // Back to front: the ones after the front patient, then the ones before it, then the front one.
    std::vector<std::string> queue;
    // For a, b, c and two played games front is 1, so k = 1, 2, 3 gives c, a, b, with the front
    // patient last.
    for (int k = 1; k <= n; ++k) queue.push_back(characters[static_cast<std::size_t>((front + k) % n)]);
    return queue;
}

void ReceptionStandIn::OnStart() {
    if (shell::PanelManager::Instance) shell::PanelManager::Instance->DisableWinPanel();
    if (sound::SoundControl::Instance)
        sound::SoundControl::Instance->PlayAmbient(sound::AudioDefault::Reception, true, 0, false, 1, true);

    const office::LevelsConfig* config = office::LevelsConfig::Loaded();
    std::vector<std::string> characters;
    if (config)
        for (const auto& pair : config->characters) characters.push_back(pair.key);
    // The start goes on after the error: an empty queue is saved, no patient is shown and the
    // button is still connected.
    if (characters.empty()) engine::Log::Error("ReceptionStandIn: LevelsConfig lists no characters");

    shell::PlayerData* data = shell::PlayerData::Instance();
    shell::IndexesOfPlaces positions;
    positions.indexes = QueueForVisit(characters, data->playedGamesCount->Value());
    data->indexesOfPlacesCharactersReception->SetValue(positions);
    data->indexesOfPlacesCharactersReception->Save();
    if (!positions.indexes.empty()) ShowFrontPatient(positions.indexes.back());

    if (acceptCharacterButton) acceptCharacterButton->onClick.AddListener([this] { StartDentistGame(); });
}

void ReceptionStandIn::ShowFrontPatient(const std::string& characterId) {
    const office::LevelsConfig* config = office::LevelsConfig::Loaded();
    auto patient = config ? config->CharacterTemplate(characterId) : nullptr;
    // Without a place or a template nobody is shown, but the saved queue stands and the game can
    // still be started.
    if (!patientPlace || !patient) return;
    engine::GameObject* shown = engine::Instantiate(*patient, patientPlace.Get());
    // Here the patient only waits and cries: no mouth opening.
    if (auto* opener = shown->GetComponent<office::PlayCustomSkeletonAnimationAfterStart>()) opener->SetEnabled(false);
    if (auto* skeleton = shown->GetComponent<engine::SkeletonAnimation>()) {
        skeleton->animationName = cryAnimationName;
        skeleton->loop = true;
    }
    if (auto* character = shown->GetComponent<office::DentistSkeletonCharacter>()) character->EnableEyesAndEyelids();
}

void ReceptionStandIn::StartDentistGame() {
    // The flag goes up only when a controller exists, so a press made before that is not used up.
    // After that, further presses are ignored, which keeps a double tap from loading the scene
    // twice.
    if (started_ || !shell::SceneController::Instance) return;
    started_ = true;
    if (shell::PanelManager::Instance && shell::PanelManager::Instance->doctorOffice)
        shell::PanelManager::Instance->doctorOffice->gameObject()->SetActive(true);
    shell::SceneController::Instance->StartRoutine(
        shell::SceneController::Instance->LoadSceneByFade(shell::GameSettings::Get().DENTIST_OFFICE_SCENE));
}

DENTIST_REGISTER_COMPONENT(ReceptionStandIn)

}  // namespace reception
