#pragma once
// The grown-up screens from their shipped templates: a PanelManager holding the settings panel and
// the parental gate on a canvas scaled as the shipped persistent scene's, the sound service, the game's locales, an in-memory store, and a URL opener
// that records instead of launching anything.
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/core_fixture.h"
#include "engine/core/project.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/services/localization.h"
#include "engine/services/url_opener.h"
#include "engine/ui/button.h"
#include "office/reward_world.h"
#include "shell/panel_manager.h"
#include "shell/player_data.h"
#include "ui/ui_captcha_popup.h"
#include "ui/ui_settings_panel.h"

namespace testing_ui {

struct ScreensWorld : testing_office::InMemoryStore, testing_core::EngineFixture {
    engine::Localization localization;
    std::vector<std::string> opened;  // addresses handed to the opener
    engine::UrlOpener::Launcher savedLauncher;
    sound::SoundControl* sound = nullptr;
    shell::PanelManager* panels = nullptr;
    ui::UICaptchaPopup* gate = nullptr;
    engine::GameObject* settings = nullptr;

    ScreensWorld() {
        engine.services().Provide(store);
        engine::ProjectSettings::Current().Load(DENTIST_DATA_DIR);
        localization.Init(DENTIST_DATA_DIR, "en");
        engine.services().Provide(localization);
        savedLauncher = engine::UrlOpener::SetLauncher([this](const std::vector<std::string>& args) {
            opened.push_back(args.back());
            return true;
        });
        sound = testing_office::MakeSoundControl(scene);
        engine::Json canvas = {{"id", 2}, {"type", "Canvas"}, {"fields", ShippedCanvasFields()}};
        auto roots = Build(R"([{"id": 1, "name": "PanelsCanvas", "transform": {"type": "RectTransform"},
            "components": [)" + canvas.dump() + R"(, {"id": 3, "type": "PanelManager"}]}])");
        panels = roots[0]->GetComponent<shell::PanelManager>();
        settings = engine::Instantiate("Ui/SettingsPanel", roots[0]->transform());
        settings->SetActive(false);
        engine::GameObject* gateObject = engine::Instantiate("Ui/ParentalGate", roots[0]->transform());
        gateObject->SetActive(false);
        panels->settingsPanel = settings;
        panels->captchaPanel = gate = gateObject->GetComponent<ui::UICaptchaPopup>();
        Frame();
    }
    ~ScreensWorld() override {
        engine::UrlOpener::SetLauncher(savedLauncher);
        engine.services().Withdraw(localization);
    }
    // The Canvas fields of the persistent scene's panel canvas.
    static engine::Json ShippedCanvasFields() {
        std::ifstream in(std::string(DENTIST_DATA_DIR) + "/scenes/Scene_Persistent.json");
        const engine::Json scene = engine::Json::parse(in);
        for (const auto& object : scene["objects"])
            if (object.value("name", "") == "PanelsCanvas")
                for (const auto& c : object["components"])
                    if (c["type"] == "Canvas") return c.value("fields", engine::Json::object());
        ADD_FAILURE() << "the persistent scene has no PanelsCanvas";
        return engine::Json::object();
    }
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    // The component T on the object at `path` below the settings panel.
    template <typename T>
    T* InSettings(const std::string& path) const {
        engine::Transform* t = settings->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    ui::PhoneButton* AnswerButton(int value) const {
        for (const auto& b : gate->buttons)
            if (b && b->name() == "Answer" + std::to_string(value)) return b.Get();
        return nullptr;
    }
    // Presses the gate's button that offers `value`.
    void Answer(int value) const { AnswerButton(value)->GetComponent<engine::Button>()->Press(); }
    int WrongAnswer() const { return gate->expectedValue == 2 ? 3 : 2; }
};

}  // namespace testing_ui
