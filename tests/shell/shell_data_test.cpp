// The shipped start and persistent scenes and the privacy screen, run from the game's data.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/project.h"
#include "engine/core/resources.h"
#include "engine/core/scene_loader.h"
#include "engine/core/transform.h"
#include "engine/services/localization.h"
#include "engine/services/ping.h"
#include "engine/services/preference_store.h"
#include "engine/ui/text.h"
#include "office/ui_win_popup.h"
#include "shell/loading_panel.h"
#include "reception/reception_manager.h"
#include "shell/panel_manager.h"
#include "ui/ui_captcha_popup.h"
#include "shell/player_data.h"
#include "shell/ping_manager.h"
#include "shell/scene_controller.h"
#include "shell/ui_privacy_policy_screen.h"
#include "shell_world.h"

using namespace shell;

namespace {

// Runs the game's own scenes and resources under a real engine, with only the ping service faked.
// The engine is the last member, so it is destroyed first, while the store, localization and ping
// objects handed to its services still exist.
struct ShippedShell : ::testing::Test {
    engine::PreferenceStore store;
    engine::Localization localization;
    shell_test::FakePingFacility ping;
    engine::ProjectSettings project;
    std::vector<std::string> errors;
    engine::Log::Sink savedSink;
    engine::Engine engine;

    ShippedShell() {
        // Empties the cache before the roots change, so that nothing loaded by an earlier test is
        // reused for this one.
        engine::Resources::ClearCache();
        engine::Resources::SetRoots(DENTIST_DATA_DIR, DENTIST_ART_DIR);
        engine.services().Provide(store);
        engine.services().Provide<engine::IPingFacility>(ping);
        localization.Init(DENTIST_DATA_DIR, "en");
        engine.services().Provide(localization);
        // The sink captures this fixture and appends to its errors list, so it has to be replaced
        // before the fixture goes away. The sink that was active before is kept for the
        // destructor.
        savedSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view m) {
            if (level == engine::LogLevel::Error) errors.emplace_back(m);
        });
        // The project has to be loaded before SetBuildList, which hands its scene order to the
        // engine. Tests that load scene 0 depend on that order.
        project.Load(DENTIST_DATA_DIR);
        engine.scenes().SetLoader(engine::SceneLoader::LoadScene);
        engine.scenes().SetBuildList(project.buildScenes);
    }
    ~ShippedShell() override {
        // Scenes go first, while their objects can still reach the services and the log sink. Only
        // then are the sink restored and the services withdrawn.
        engine.scenes().UnloadAll();
        engine::Log::SetSink(std::move(savedSink));
        engine.services().Withdraw(localization);
        engine.services().Withdraw<engine::IPingFacility>(ping);
        engine.services().Withdraw(store);
        engine::Resources::ClearCache();
    }
    void Frame(int n = 1) { engine.RunFrames(n, 1.0 / 60.0); }
    // Gives a marker holding the path when no object is found there, so a renamed child shows up
    // in the failed comparison instead of ending the test run.
    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Text>()->GetText() : "<no " + path + ">";
    }
};

// Walks one player's first session in order: consent, persistent scene, reception, win panel. Each
// stage builds on the state the one before it left behind.
TEST_F(ShippedShell, FirstStartAsksForConsentThenTheControllerTakesOver) {
    // An assertion rather than an expectation, because the next two lines index elements 0 and 1.
    ASSERT_GE(project.buildScenes.size(), 2u);
    EXPECT_EQ(project.buildScenes[0], "Scene_Start");
    EXPECT_EQ(project.buildScenes[1], "Scene_Persistent");
    ASSERT_TRUE(engine.scenes().LoadScene(0));
    Frame(2);
    auto screens = engine::GameObject::FindObjectsOfType<UiPrivacyPolicyScreen>();
    ASSERT_EQ(screens.size(), 1u);
    engine::GameObject* screen = screens[0]->gameObject();
    EXPECT_EQ(TextOf(screen, "SafeArea/Panel/Title"), localization.Get("privacy/title"));
    EXPECT_EQ(TextOf(screen, "SafeArea/Panel/AcceptButton/Label"), localization.Get("privacy/accept"));
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();

    Frame();  // the screen's OnStart wires its button
    screens[0]->acceptButton->Press();
    Frame();
    ASSERT_EQ(engine.scenes().GetActiveScene()->name(), "Scene_Persistent");
    SceneController* controller = SceneController::Instance();
    PanelManager* panels = PanelManager::Instance();
    // Stops the test here if a reference from the scene data did not resolve, since the lines
    // below dereference these pointers.
    ASSERT_TRUE(controller && panels && controller->faderCanvasGroup);
    ASSERT_TRUE(panels->loadingScreen && panels->doctorOffice && panels->winPanel && panels->settingsPanel &&
                panels->captchaPanel);
    EXPECT_EQ(controller->persistentLevelName, "Scene_Persistent");
    EXPECT_FALSE(panels->doctorOffice->gameObject()->activeSelf());
    EXPECT_FALSE(panels->winPanel->activeSelf());

    // 300 frames at 1/60 s make 5 seconds of game time, enough for the first load and its fade to
    // finish.
    Frame(300);
    // The first load brings the reception in behind the fader and the loading screen.
    EXPECT_EQ(engine.scenes().GetActiveScene()->name(), "Scene_Reception_01_S");
    EXPECT_TRUE(errors.empty()) << errors.front();
    // The scene's queue, saved at the first visit; its front patient cries and shows its card.
    const auto& queue = shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->Value().indexes;
    EXPECT_EQ(queue, (std::vector<std::string>{"lion", "bear", "elephant", "crocodile"}));
    reception::ReceptionManager* reception = reception::ReceptionManager::Instance();
    ASSERT_TRUE(reception);
    EXPECT_EQ(reception->characterCardImage->sprite, reception->charactersSequence[0]->animalCardSprite);
    // An active reception scene alone does not prove that the transition is over. The fader must
    // also be fully transparent and the loading screen switched off, with its progress image left
    // at full.
    EXPECT_TRUE(engine::Approximately(controller->faderCanvasGroup->GetAlpha(), 0));
    EXPECT_FALSE(panels->loadingScreen->gameObject()->activeSelf());
    EXPECT_EQ(panels->loadingScreen->loadingProgressImage->GetFillAmount(), 1.0f);

    // The win panel's continue button stops the automatic return and goes back to the reception.
    panels->ShowWinPanel();
    auto* popup = panels->winPanel->GetComponent<office::UIWinPopup>();
    ASSERT_TRUE(popup && popup->continueButton);
    Frame();
    popup->continueButton->Press();
    // No frame runs between the press and these two checks, so cancelling the redirect and
    // starting the fade must both happen inside the button's callback.
    EXPECT_FALSE(popup->isAutoRedirect);
    EXPECT_TRUE(controller->isFading);
}

}  // namespace
