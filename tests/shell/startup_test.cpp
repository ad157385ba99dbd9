/*
 * Checks the path from the start scene to the persistent one, with and without saved consent. The
 * fixture supplies a minimal start scene, an empty persistent scene and a privacy template; each
 * start-up test loads scene 0 and counts frames to pin down when the screen appears or the scene
 * changes. The saved "gdpr" string in the store links one start to the next. The last test leaves
 * scenes aside and opens privacy screens directly.
 */
#include "engine/core/project.h"
#include "engine/core/transform.h"
#include "shell/ui_privacy_policy_screen.h"
#include "shell_world.h"

using namespace shell;

namespace {

struct StartUp : shell_test::ShellWorld {
    StartUp() {
        WriteTemplate("UiPrivacyPolicyScreen", shell_test::kPrivacyTemplate);
        sceneData["Start"] = R"({"objects": [
            {"id": 1, "name": "PlayerData", "components": [{"id": 2, "type": "PlayerData"}]},
            {"id": 3, "name": "FirstSceneManager", "components": [{"id": 4, "type": "FirstSceneManager"}]}]})";
        sceneData["Persistent"] = R"({"objects": [{"id": 1, "name": "Persistent"}]})";
    }
    static std::vector<UiPrivacyPolicyScreen*> Screens() {
        return engine::GameObject::FindObjectsOfType<UiPrivacyPolicyScreen>();
    }
    // The count is tested first, so GetSceneAt(0) is reached only when exactly one scene is
    // loaded.
    bool PersistentOnly() {
        return engine.scenes().sceneCount() == 1 && engine.scenes().GetSceneAt(0)->buildIndex() == 1;
    }
    std::string SavedGdpr() const { return store.GetString("gdpr"); }
};

TEST_F(StartUp, FirstStartShowsThePrivacyScreenAFrameInAndAcceptingSavesAndLoadsThePersistentScene) {
    engine.scenes().LoadScene(0);
    Frame();
    // Nothing may show after the first frame; the screen belongs to the second.
    EXPECT_TRUE(Screens().empty());
    Frame();
    ASSERT_EQ(Screens().size(), 1u);
    UiPrivacyPolicyScreen* screen = Screens().front();
    EXPECT_EQ(screen->transform()->parent()->gameObject()->name(), "FirstSceneManager");
    // The template's root has a scale of 2, so a value of 1 shows that the scale is reset when the
    // screen is placed under its parent.
    EXPECT_EQ(screen->transform()->localScale().x, 1.0f);
    Frame(30);  // the game waits for the player
    EXPECT_EQ(engine.scenes().GetSceneAt(0)->buildIndex(), 0);

    screen->acceptButton->Press();
    // Read before another frame runs, so consent must be stored during the press itself. The
    // expected text carries the project's current version beside the value.
    EXPECT_EQ(SavedGdpr(), R"({"m_Version":")" + engine::ProjectSettings::Current().version + R"(","m_Value":true})");
    Frame();
    EXPECT_TRUE(PersistentOnly());
    EXPECT_TRUE(Screens().empty());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(StartUp, SecondStartLoadsThePersistentSceneInTheSecondFrame) {
    // Seeded before the scene loads, so that PlayerData finds consent already given.
    store.SetString("gdpr", R"({"m_Version":"0.1.0","m_Value":true})");
    engine.scenes().LoadScene(0);
    Frame();
    EXPECT_FALSE(PersistentOnly());
    Frame();
    EXPECT_TRUE(PersistentOnly());
    EXPECT_TRUE(Screens().empty());
    EXPECT_TRUE(PingManager::Current()->isStarted);
    // Exactly one ping has gone out by the end of the second frame.
    EXPECT_EQ(ping.sendTimes.size(), 1u);
}

TEST_F(StartUp, QuittingWithThePrivacyScreenOpenAsksAgainAtTheNextStart) {
    engine.scenes().LoadScene(0);
    Frame(2);
    ASSERT_EQ(Screens().size(), 1u);
    // Only the scenes go away. The store keeps its contents, as saved preferences do between two
    // runs of the game.
    engine.scenes().UnloadAll();  // the player closes the game

    engine.scenes().LoadScene(0);
    Frame(2);
    EXPECT_EQ(Screens().size(), 1u);
    EXPECT_EQ(SavedGdpr().find("true"), std::string::npos) << SavedGdpr();
}

TEST_F(StartUp, EachPrivacyScreenRunsItsOwnCallbackAndAScreenWithoutOneJustCloses) {
    engine::GameObject* root = engine::GameObject::Create("Root");
    int first = 0, second = 0;
    UiPrivacyPolicyScreen* a = UiPrivacyPolicyScreen::ShowPanel(root->transform(), [&] { ++first; });
    UiPrivacyPolicyScreen* b = UiPrivacyPolicyScreen::ShowPanel(root->transform(), [&] { ++second; });
    UiPrivacyPolicyScreen* silent = UiPrivacyPolicyScreen::ShowPanel(root->transform(), {});
    ASSERT_TRUE(a && b && silent);
    Frame();  // their OnStart wires the buttons
    // A Ref turns false once its object is destroyed, so it can tell after the frame whether the
    // unpressed screen survived. Of the three screens, two are pressed and close, which leaves
    // one.
    engine::Ref<UiPrivacyPolicyScreen> left(a);
    b->acceptButton->Press();
    silent->acceptButton->Press();
    Frame();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(left);
    EXPECT_EQ(Screens().size(), 1u);
}

}  // namespace
