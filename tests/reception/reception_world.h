#pragma once
// The shipped reception scene, loaded by a scene controller into a small persistent scene with
// the sound service, a PanelManager and the shipped settings panel; the office is an empty stand-in.
#include <string>
#include <vector>

#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "office/reward_world.h"
#include "reception/reception_manager.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"
#include "shell/scene_controller.h"

namespace testing_reception {

constexpr const char* kReception = "Scene_Reception_01_S";
constexpr const char* kOffice = "Scene_DoctorOffice_01_S";

struct ReceptionWorld : testing_office::InMemoryStore, testing_core::EngineFixture {
    sound::SoundControl* sound = nullptr;
    shell::PanelManager* panels = nullptr;
    shell::SceneController* controller = nullptr;
    int loads = 0;  // scene loads the controller began

    ReceptionWorld() {
        engine.services().Provide(store);
        engine.scenes().SetLoader([](engine::Scene& s, std::string_view name) {
            return name == kReception ? engine::SceneLoader::LoadScene(s, name) : true;
        });
        engine.scenes().SetBuildList({"Test", kReception, kOffice});
        sound = testing_office::MakeSoundControl(scene);
    }
    // Starts the game: the controller loads the reception with the saved data as it is now.
    void Start() {
        auto roots = Build(R"([{"id": 1, "name": "Persistent", "transform": {"type": "RectTransform"}, "components": [
            {"id": 2, "type": "SceneController", "fields": {"faderCanvasGroup": 5, "fadeDuration": 0.1,
                                                          "persistentLevelName": "Test"}},
            {"id": 3, "type": "PanelManager", "fields": {"winPanel": 7}}, {"id": 6, "type": "Canvas"}],
          "children": [{"id": 4, "name": "Fader", "transform": {"type": "RectTransform"},
                        "components": [{"id": 5, "type": "CanvasGroup"}]},
                       {"id": 7, "name": "Win", "active": false}]}])");
        panels = roots[0]->GetComponent<shell::PanelManager>();
        controller = roots[0]->GetComponent<shell::SceneController>();
        panels->settingsPanel = engine::Instantiate("Ui/SettingsPanel", roots[0]->transform());
        panels->settingsPanel->SetActive(false);
        Frame(2);  // the controller's own first load of the reception
        controller->OnBeforeLoadingProcessStarted.Subscribe([this] { ++loads; });
    }
    // Until the screen has faded in (a scene change asked for during a fade is dropped).
    void WaitForFade() {
        while (controller->isFading) Frame();
    }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    reception::ReceptionManager* Reception() const { return reception::ReceptionManager::Instance(); }
    std::vector<std::string> Saved() const {
        return shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->Value().indexes;
    }
    void Save(std::vector<std::string> order, bool firstStart) {
        shell::PlayerData* data = shell::PlayerData::Instance();
        data->indexesOfPlacesCharactersReception->SetValue({std::move(order)});
        data->isFirstStart->SetValue(firstStart);
    }
    // The queue from the front, by identifier.
    std::vector<std::string> Queue() const {
        std::vector<std::string> ids;
        for (const auto& member : Reception()->charactersSequence) ids.push_back(member->characterID);
        return ids;
    }
    std::string Animation(const office::AnimalDentistCharacter* member) const {
        auto* entry = member->graphic->animationState()->GetCurrent(0);
        return entry ? entry->animation->name : "";
    }
    float X(const office::AnimalDentistCharacter* member) const { return member->objectRect->anchoredPosition().x; }
};

}  // namespace testing_reception
