/*
 * Plays scene changes on a controller that lives in a persistent scene and swaps one other scene
 * beside it. A fade change darkens the screen, unloads the old scene, loads and activates the new
 * one, and clears the screen again; a freeze-frame change swaps without fading. The loading panels
 * fill on a clock of their own. Timings are counted in frames at 60 per second, so a fade takes
 * about 60 and a full bar 120. Most cases first call StartInReception, since a request made during
 * a running change is dropped.
 */
#include <algorithm>

#include "engine/core/transform.h"
#include "engine/services/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "shell/loading_panel.h"
#include "shell/panel_manager.h"
#include "shell/scene_controller.h"
#include "shell/ui_privacy_policy_screen.h"
#include "shell_world.h"

using namespace shell;

namespace {

// The controller loads the reception at start without being told by the test, so this key has to
// match the name it asks for; otherwise the start fails as in
// AMissingFirstSceneStillFadesThePersistentSceneIn.
constexpr const char* kReception = "Scene_Reception_01_S";
constexpr const char* kOffice = "Scene_DoctorOffice_01_S";

// The panels come before the controller so that their OnCreate relies on its constructor.
constexpr const char* kPersistent = R"({"objects": [
  {"id": 1, "name": "Panels", "components": [{"id": 2, "type": "PanelManager", "fields": {
      "loadingScreen": 10, "doctorOffice": 20, "winPanel": 30, "settingsPanel": 40}}],
   "children": [
     {"id": 10, "name": "Loading", "components": [{"id": 11, "type": "UILoadingScreen", "fields": {"loadingProgressImage": 13}}],
      "children": [{"id": 12, "name": "Bar", "components": [{"id": 13, "type": "Image", "fields": {"fillAmount": 0}}]}]},
     {"id": 20, "name": "OfficeBackground", "active": false,
      "components": [{"id": 21, "type": "UIDoctorOfficeBackground", "fields": {"loadingProgressImage": 23}}],
      "children": [{"id": 22, "name": "Bar", "components": [{"id": 23, "type": "Image", "fields": {"fillAmount": 0}}]}]},
     {"id": 30, "name": "Win", "active": false},
     {"id": 40, "name": "Settings", "active": false}]},
  {"id": 50, "name": "Fader", "components": [{"id": 51, "type": "CanvasGroup", "fields": {"alpha": 0}}]},
  {"id": 60, "name": "SceneController", "components": [{"id": 61, "type": "SceneController",
      "fields": {"faderCanvasGroup": 51, "persistentLevelName": "Persistent"}}]}]})";

// Scenes are JSON texts in sceneData, looked up by name when a load is asked for, so a test can
// make a load fail by erasing an entry or using an unknown name. The privacy template is needed by
// ShowGDPRPopup.
struct Persistent : shell_test::ShellWorld {
    Persistent() {
        WriteTemplate("UiPrivacyPolicyScreen", shell_test::kPrivacyTemplate);
        sceneData["Persistent"] = kPersistent;
        sceneData[kReception] = R"({"objects": [{"id": 1, "name": "Reception"}]})";
        sceneData[kOffice] = R"({"objects": [{"id": 1, "name": "Office"}]})";
    }
    // Looked up anew on each call, because the controller and the panels exist only once the
    // persistent scene has been loaded.
    SceneController* controller() const { return SceneController::Instance(); }
    PanelManager* panels() const { return PanelManager::Instance(); }
    engine::CanvasGroup* fader() const { return controller()->faderCanvasGroup.Get(); }
    float alpha() const { return fader()->GetAlpha(); }
    // A fade ends once the alpha is approximately at its target.
    bool Dark() const { return engine::Approximately(alpha(), 1); }
    bool Clear() const { return engine::Approximately(alpha(), 0); }
    LoadingPanel* loadingScreen() const { return panels()->loadingScreen.Get(); }
    LoadingPanel* officeBackground() const { return panels()->doctorOffice.Get(); }
    static float Fill(LoadingPanel* panel) { return panel->loadingProgressImage->GetFillAmount(); }

    // Starts the game in the persistent scene and waits until the reception is in and clear.
    void StartInReception() {
        engine.scenes().LoadScene(1);
        // The fade-in is over after about 62 frames, but the loading screen needs 120 to fill and
        // hide; 130 covers both, so neither is still running when a test begins.
        Frame(130);
        ASSERT_EQ(ActiveScene(), kReception);
        ASSERT_TRUE(Clear());
    }
    // The routine runs up to its first wait inside this call, so isFading is already true when
    // Load returns.
    void Load(const std::string& scene) { controller()->StartRoutine(controller()->LoadSceneByFade(scene)); }
    // Frames until `done` holds (at most `limit`); -1 if it never does.
    template <typename F>
    int FramesUntil(F done, int limit = 400) {
        // The condition is tested before any frame is stepped, so the result is the number of
        // frames that passed, and 0 means it already held.
        for (int i = 0; i <= limit; ++i, Frame())
            if (done()) return i;
        return -1;
    }
};

TEST_F(Persistent, StartSetsTheAppUpAndFadesTheReceptionInWhileTheLoadingScreenFills) {
    engine.scenes().LoadScene(1);
    ASSERT_TRUE(controller());
    Frame();
    const engine::ApplicationSettings& app = engine::ApplicationSettings::Get();
    EXPECT_EQ(app.targetFrameRate, 60);
    EXPECT_FALSE(app.multiTouchEnabled);
    EXPECT_EQ(app.sleepTimeout, engine::ApplicationSettings::kNeverSleep);
    EXPECT_EQ(alpha(), 1.0f);  // opaque at once, no fade out
    EXPECT_TRUE(controller()->isFading == false);

    int loaded = FramesUntil([&] { return ActiveScene() == kReception; });
    // One frame passed above and one passes here, so the reception is active at frame 2; the later
    // sums start from that.
    EXPECT_EQ(loaded, 1);
    Frame(30);
    EXPECT_NEAR(alpha(), 0.5f, 0.03f);
    EXPECT_TRUE(controller()->isFading);
    // The bar has been filling since the first frame: 1 + 1 + 30 = 32 of its 120 frames, while the
    // fade that began with the loaded scene is half way.
    EXPECT_NEAR(Fill(loadingScreen()), 32.0f / 120, 0.01f);
    int clear = FramesUntil([&] { return !controller()->isFading; });
    EXPECT_NEAR(clear, 30, 1);
    EXPECT_TRUE(Clear());
    EXPECT_FALSE(fader()->blocksRaycasts);

    EXPECT_TRUE(loadingScreen()->gameObject()->activeSelf());
    int hidden = FramesUntil([&] { return !loadingScreen()->gameObject()->activeSelf(); });
    // 62 is the 32 frames above plus the 30 of the second half of the fade. The loading screen
    // thus outlasts the fade by about a second.
    EXPECT_NEAR(62 + hidden, 120, 2);  // filled over 2 s from the first frame
    EXPECT_EQ(Fill(loadingScreen()), 1.0f);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Persistent, ReceptionToOfficeFadesOutUnloadsLoadsActivatesAndFadesIn) {
    StartInReception();
    int unloadRaised = -1, completeRaised = -1;
    float alphaAtUnload = -1, alphaAtComplete = -1;
    int frame = 0;
    // The handlers capture `frame` by reference. It is still 0 while Load runs, so an unloadRaised
    // of 0 below means the event came within the request itself, before any darkening.
    controller()->OnBeforeSceneUnload.Subscribe([&] { unloadRaised = frame; alphaAtUnload = alpha(); });
    controller()->OnCompleteLoadingScene.Subscribe([&] {
        completeRaised = frame;
        alphaAtComplete = alpha();
        // By the time completion is announced the old scene must be gone, so listeners never see
        // both.
        EXPECT_EQ(Scene(kReception), nullptr);
    });

    officeBackground()->gameObject()->SetActive(true);  // as the reception does before asking
    Load(kOffice);
    EXPECT_TRUE(controller()->isFading);
    int black = -1, receptionGone = -1, clear = -1, backgroundHidden = -1;
    for (frame = 1; frame < 300; ++frame) {
        Frame();
        if (black < 0 && Dark()) black = frame;
        if (receptionGone < 0 && !Scene(kReception)) receptionGone = frame;
        // The screen is also clear before the change gets going, so clearing counts only after the
        // load has completed.
        if (completeRaised > 0 && clear < 0 && !controller()->isFading && Clear()) clear = frame;
        if (backgroundHidden < 0 && !officeBackground()->gameObject()->activeSelf()) backgroundHidden = frame;
    }
    EXPECT_EQ(unloadRaised, 0);
    EXPECT_TRUE(engine::Approximately(alphaAtUnload, 0));
    EXPECT_NEAR(black, 59, 1);
    EXPECT_GT(receptionGone, black);
    // Subtracting 1 allows completion in the same frame in which the reception was first seen to
    // be gone, but not earlier.
    EXPECT_GT(completeRaised, receptionGone - 1);
    EXPECT_TRUE(engine::Approximately(alphaAtComplete, 1));
    EXPECT_EQ(ActiveScene(), kOffice);
    EXPECT_NEAR(clear - completeRaised, 60, 1);
    // The background's bar runs for its own 2 s from the request and does not wait for the scenes.
    EXPECT_NEAR(backgroundHidden, 120, 2);
    EXPECT_FALSE(loadingScreen()->gameObject()->activeSelf());
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Persistent, ASecondRequestDuringAFadeIsDropped) {
    StartInReception();
    int started = 0, unloads = 0;
    controller()->OnBeforeLoadingProcessStarted.Subscribe([&] { ++started; });
    controller()->OnBeforeSceneUnload.Subscribe([&] { ++unloads; });
    Load(kOffice);
    Load(kReception);  // same frame
    Frame(30);
    Load(kReception);  // mid-fade
    Frame(200);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(ActiveScene(), kOffice);
    // The persistent scene and the office: a dropped request must not leave a third scene loaded
    // beside them.
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
}

// A second request after the fade-out, while the scenes switch behind the black screen, or during
// the fade-in, is ignored with an information line; taps are blocked until the change is over.
TEST_F(Persistent, OneSceneChangeRunsAtATimeFromRequestToFadeIn) {
    StartInReception();
    int unloads = 0;
    engine::Connection unloaded = controller()->OnBeforeSceneUnload.Connect([&] { ++unloads; });
    Load(kOffice);
    int frames = 0, unblocked = 0;
    // Stops when the office is active, clear and no longer fading; the limit of 300 keeps a stuck
    // change from looping for ever. Blocking is checked before each step, so taps have to be
    // blocked from the moment Load returns.
    for (; !(ActiveScene() == kOffice && Clear() && !controller()->isFading) && frames < 300; ++frames) {
        if (!fader()->blocksRaycasts) ++unblocked;
        // The screen is black at about frame 59, so 61 falls into the scene switch and 90 into the
        // fade-in. The request at 62 tries the freeze-frame way, which has to respect the same
        // guard.
        if (frames == 61 || frames == 90) Load(kReception);
        if (frames == 62) controller()->StartRoutine(controller()->LoadSceneByFreezeFrame(kReception));
        Frame();
    }
    Frame();
    // Proves that the request at frame 90 was really made while the change was running; otherwise
    // the count of three ignored requests would mean nothing.
    EXPECT_GT(frames, 90);
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(ActiveScene(), kOffice);
    EXPECT_EQ(engine.scenes().sceneCount(), 2);
    EXPECT_EQ(unblocked, 0);
    EXPECT_FALSE(fader()->blocksRaycasts);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) { return l.find("ignored") != std::string::npos; }),
              3);

    Load(kReception);  // after the fade-in a new change starts
    Frame(200);
    EXPECT_EQ(ActiveScene(), kReception);
    EXPECT_EQ(unloads, 2);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// A change whose routine is stopped half way does not block later ones.
TEST_F(Persistent, AStoppedChangeLeavesTheControllerFree) {
    StartInReception();
    engine::RoutineHandle change = controller()->StartRoutine(controller()->LoadSceneByFade(kOffice));
    Frame(10);
    change.Stop();
    // Stopped at frame 10, the fade never reaches the end where it clears this flag, so the test
    // does it by hand. What remains under test is the guard around the whole change, which has to
    // be released when its routine is stopped.
    controller()->isFading = false;
    Load(kOffice);
    Frame(200);
    EXPECT_EQ(ActiveScene(), kOffice);
}

TEST_F(Persistent, AFadeAlreadyAtItsTargetEndsInItsFirstFrame) {
    StartInReception();
    for (float target : {0.0f, 1.0f}) {
        fader()->SetAlpha(target);
        // Both flags are set beforehand so that finding them false shows that the fade cleared
        // them. With no distance to cover, the routine finishes within StartRoutine and its handle
        // is no longer running.
        fader()->blocksRaycasts = true;
        controller()->isFading = true;
        engine::RoutineHandle fade = controller()->StartRoutine(controller()->Fade(target));
        EXPECT_FALSE(fade.IsRunning());
        EXPECT_FALSE(controller()->isFading);
        EXPECT_FALSE(fader()->blocksRaycasts);
        EXPECT_EQ(alpha(), target);
    }
}

TEST_F(Persistent, AMissingSceneIsAnErrorAndTheScreenComesBack) {
    StartInReception();
    // A failed load is reported once by name, the reception stays the active scene, and the screen
    // fades back in so the player is not left in the dark.
    Load("Scene_Missing");
    Frame(200);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Scene_Missing"), std::string::npos);
    EXPECT_EQ(ActiveScene(), kReception);
    EXPECT_TRUE(Clear());
    EXPECT_FALSE(controller()->isFading);

    controller()->StartRoutine(controller()->LoadSceneByFreezeFrame("Scene_Missing"));
    // A freeze-frame change takes about 14 frames, so 30 are enough for it to fail and report its
    // own error.
    Frame(30);
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(ActiveScene(), kReception);
}

TEST_F(Persistent, AMissingFirstSceneStillFadesThePersistentSceneIn) {
    sceneData.erase(kReception);
    engine.scenes().LoadScene(1);
    Frame(130);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kReception), std::string::npos);
    // With no reception to switch to, the persistent scene stays active, and the opaque start
    // screen still has to clear.
    EXPECT_EQ(ActiveScene(), "Persistent");
    EXPECT_TRUE(Clear());
}

TEST_F(Persistent, FreezeFrameSwitchesWithoutAFade) {
    StartInReception();
    int started = 0, after = 0;
    controller()->OnBeforeLoadingProcessStarted.Subscribe([&] { ++started; });
    controller()->OnAfterSceneLoad.Subscribe([&] { ++after; });
    controller()->StartRoutine(controller()->LoadSceneByFreezeFrame(kOffice));
    int frames = FramesUntil([&] { return after > 0; });
    // The hold is 0.2 s x 60 = 12 frames, after two for the switch.
    EXPECT_NEAR(frames, 2 + 12, 1);  // unload, load, then a 0.2 s hold
    EXPECT_EQ(ActiveScene(), kOffice);
    // This way does not raise OnBeforeLoadingProcessStarted, so a listener that counts changes by
    // that event misses it.
    EXPECT_EQ(started, 0);
    EXPECT_TRUE(Clear());
}

TEST_F(Persistent, ControllerSavesThatTheFirstStartIsOverWhenDisposed) {
    engine.scenes().LoadScene(1);
    Frame();
    engine::Destroy(controller()->gameObject());
    Frame();
    // The raw stored text is searched, so the flag must have been saved and not just changed in
    // memory. The frame before it lets the controller's disposal run.
    EXPECT_NE(store.GetString("isFirstStart").find(R"("m_Value":false)"), std::string::npos)
        << store.GetString("isFirstStart");
}

TEST_F(Persistent, PanelManagerOperations) {
    StartInReception();
    engine::GameObject* win = panels()->winPanel.Get();
    panels()->ShowWinPanel();
    EXPECT_TRUE(win->activeSelf());
    panels()->CloseWinPanel();
    EXPECT_FALSE(win->activeSelf());
    panels()->ShowWinPanel();
    panels()->DisableWinPanel();
    EXPECT_FALSE(win->activeSelf());
    panels()->ShowSettingsPanel();
    EXPECT_TRUE(panels()->settingsPanel->activeSelf());

    panels()->ShowGDPRPopup();
    auto screens = engine::GameObject::FindObjectsOfType<UiPrivacyPolicyScreen>();
    ASSERT_EQ(screens.size(), 1u);
    // The popup is a child of the panels, so it lives in the persistent scene and not in the one
    // being swapped.
    EXPECT_EQ(screens[0]->transform()->parent(), panels()->transform());
    Frame();
    screens[0]->acceptButton->Press();
    // Accepting destroys the popup, which is gone only after this frame.
    Frame();
    EXPECT_TRUE(engine::GameObject::FindObjectsOfType<UiPrivacyPolicyScreen>().empty());

    Load(kOffice);
    // The change to the office has to be over, fade-in included, or the return requested below
    // would be ignored.
    Frame(200);
    ASSERT_EQ(ActiveScene(), kOffice);
    panels()->GoBackToReception();
    Frame(200);
    EXPECT_EQ(ActiveScene(), kReception);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(Persistent, OnlyTheFirstPanelManagerBecomesTheInstance) {
    engine.scenes().LoadScene(1);
    PanelManager* first = panels();
    // A later manager must not take over, or callers of Instance() would reach one whose panel
    // fields were never set.
    engine::GameObject::Create("More")->AddComponent<PanelManager>();
    EXPECT_EQ(panels(), first);
}

TEST_F(Persistent, AnInactivePanelDoesNotStartItsRoutine) {
    StartInReception();
    LoadingPanel* background = officeBackground();
    background->gameObject()->SetActive(true);
    background->transform()->parent()->gameObject()->SetActive(false);  // shown, but its parent is hidden
    // The panel's own active flag is true here, so the call has to consider the parent as well. A
    // running bar would show about 5/120 = 0.04 after five frames, not 0.
    background->StartLoadingProgressRoutine();
    Frame(5);
    EXPECT_EQ(Fill(background), 0.0f);
}

}  // namespace
