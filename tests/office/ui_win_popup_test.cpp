// The win panel from its shipped template, shown by the panel manager: stars fly in in order with
// their sounds, the bar fills over 3 s, then the game asks once to go back to reception.
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/core/scene_loader.h"
#include "engine/ui/rect_transform.h"
#include "office/ui_win_popup.h"
#include "reward_world.h"
#include "shell/panel_manager.h"
#include "shell/scene_controller.h"

using namespace office;

namespace {

// Puts the panel under a persistent object with a scene controller, and counts returns through the
// event the controller raises before loading. The store base is listed first, so it is built
// before the engine and destroyed after it.
struct WinPopupTest : testing_office::InMemoryStore, testing_core::EngineFixture {
    sound::SoundControl* sound = nullptr;
    shell::PanelManager* panels = nullptr;
    UIWinPopup* popup = nullptr;
    std::vector<engine::Vec2> landings;
    int returns = 0;

    WinPopupTest() {
        engine.services().Provide(store);
        engine.scenes().SetBuildList({"Test", "Scene_Reception_01_S"});
        sound = testing_office::MakeSoundControl(scene);
        // The short fade of 0.1 s lets the controller's first load finish within the half-second
        // wait below.
        auto roots = Build(R"([{"id": 1, "name": "Persistent", "components": [
            {"id": 2, "type": "SceneController", "fields": {"faderCanvasGroup": 5, "fadeDuration": 0.1,
                                                          "persistentLevelName": "Test"}},
            {"id": 3, "type": "PanelManager"}],
          "children": [{"id": 4, "name": "Fader", "transform": {"type": "RectTransform"},
                        "components": [{"id": 5, "type": "CanvasGroup"}]}]}])");
        panels = roots[0]->GetComponent<shell::PanelManager>();
        engine::GameObject* panel = engine::Instantiate("WinPanel", roots[0]->transform());
        // The manager has to be given this instance before a test calls ShowWinPanel.
        panels->winPanel = panel;
        popup = panel->GetComponent<UIWinPopup>();
        // Three different clips let a test tell from playingAudioClip which star sounded last.
        popup->starAudioClip = {testing_office::ShortClip("star1"), testing_office::ShortClip("star2"),
                                testing_office::ShortClip("star3")};
        // Read before the first show, because the flight moves the stars away from these places.
        for (const auto& star : popup->stars) landings.push_back(star->anchoredPosition());
        Seconds(0.5);  // the controller's own first load of reception
        auto* controller = roots[0]->GetComponent<shell::SceneController>();
        EXPECT_FALSE(controller->isFading);
        // Subscribed only after the first load has ended, so that load is not counted and returns
        // starts from 0.
        controller->OnBeforeLoadingProcessStarted.Subscribe([this] { ++returns; });
    }
    // Rounds to whole frames at 60 a second: 0.7 s is 42 frames.
    void Seconds(double s) { Frame(static_cast<int>(s * 60 + 0.5)); }
    float Fill() const { return popup->progressBar->fillAmount; }
    engine::RectTransform* Star(int i) const { return popup->stars[i].Get(); }
};

TEST_F(WinPopupTest, StarsFlyInInOrderThenTheBarFillsAndReturnsOnce) {
    ASSERT_EQ(popup->stars.size(), 3u);
    ASSERT_TRUE(popup->progressBar && popup->continueButton);
    // The message is evaluated only when the check fails, so errors.front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    panels->ShowWinPanel();
    EXPECT_TRUE(popup->isAutoRedirect);
    EXPECT_TRUE(popup->continueButton->interactable && popup->continueButton->enabled());
    EXPECT_TRUE(popup->progressBar->raycastTarget);
    EXPECT_EQ(Fill(), 0);
    // The first star starts up and to the left of its place, large.
    EXPECT_TRUE(Star(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Star(1)->gameObject()->activeSelf());
    EXPECT_NEAR(Star(0)->anchoredPosition().x, landings[0].x - 100, 1e-3);
    EXPECT_NEAR(Star(0)->anchoredPosition().y, landings[0].y + 250, 1e-3);
    EXPECT_FLOAT_EQ(Star(0)->localScale().x, 1.5f);
    EXPECT_EQ(sound->playingAudioClip, popup->starAudioClip[0]);

    Seconds(0.1);
    // Six frames are enough for the flight to land; the scale goes on changing after that.
    EXPECT_NEAR(Star(0)->anchoredPosition().x, landings[0].x, 1e-3);
    EXPECT_NEAR(Star(0)->anchoredPosition().y, landings[0].y, 1e-3);
    Seconds(0.3);  // squashed to 0.5 and on its way back up
    EXPECT_GT(Star(0)->localScale().x, 0.5f);
    EXPECT_LT(Star(0)->localScale().x, 1.5f);
    Seconds(0.2);
    EXPECT_FALSE(Star(1)->gameObject()->activeSelf());

    // The checks fall at 1.3 s and 2.0 s. By then star i must be showing, and its clip must be the
    // latest one played.
    for (int i = 1; i < 3; ++i) {
        Seconds(0.7);
        SCOPED_TRACE(i);
        EXPECT_TRUE(Star(i)->gameObject()->activeSelf());
        EXPECT_EQ(sound->playingAudioClip, popup->starAudioClip[i]);
    }
    EXPECT_NEAR(Star(0)->localScale().x, 1, 1e-4);  // settled
    EXPECT_EQ(Fill(), 0);  // 2.0 s in

    Seconds(0.3);
    // 2.3 s in. A 3 s fill that was still at 0 at 2.0 s is at about 0.1 at most, so the limit of
    // 0.2 leaves some room.
    EXPECT_GT(Fill(), 0);
    EXPECT_LT(Fill(), 0.2f);
    Seconds(2.6);  // 4.9 s in
    EXPECT_EQ(returns, 0);
    // 5.2 s in: the bar is full and the return has been raised. The 2 s after that show that it is
    // not raised again.
    Seconds(0.3);
    EXPECT_NEAR(Fill(), 1, 1e-5);
    EXPECT_EQ(returns, 1);
    Seconds(2);
    EXPECT_EQ(returns, 1);
}

TEST_F(WinPopupTest, StopAutoRedirectFillsTheBarAtOnceAndNeverReturns) {
    for (double stopAt : {1.0, 3.0}) {  // during the stars, and while the bar fills
        SCOPED_TRACE(stopAt);
        panels->ShowWinPanel();
        Seconds(stopAt);
        popup->StopAutoRedirect();
        EXPECT_FALSE(popup->isAutoRedirect);
        EXPECT_FALSE(popup->continueButton->interactable || popup->continueButton->enabled());
        Seconds(0.5);
        EXPECT_NEAR(Fill(), 1, 1e-5);
        // Longer than the 5.2 s an undisturbed run needs, so a return still pending would show up
        // here.
        Seconds(6);
        EXPECT_NEAR(Fill(), 1, 1e-5);
        EXPECT_EQ(returns, 0);
        // Lets the second pass start from a closed panel.
        panels->CloseWinPanel();
    }
}

TEST_F(WinPopupTest, ClosingHidesTheStarsAndAReopeningPlaysAgain) {
    panels->ShowWinPanel();
    // By now the bar has begun to fill, so closing cuts the run off in the middle.
    Seconds(2.5);
    panels->CloseWinPanel();
    for (const auto& star : popup->stars) EXPECT_FALSE(star->gameObject()->activeSelf());
    EXPECT_FALSE(popup->continueButton->interactable || popup->continueButton->enabled());

    panels->ShowWinPanel();
    EXPECT_EQ(Fill(), 0);
    Seconds(2.5);
    for (int i = 0; i < 3; ++i) {
        // Compared with the places read before the first run, so an offset left over from it would
        // show.
        EXPECT_NEAR(Star(i)->anchoredPosition().x, landings[i].x, 1e-3) << i;
        EXPECT_NEAR(Star(i)->anchoredPosition().y, landings[i].y, 1e-3) << i;
    }
    // 5.5 s into the second run. A single return in total means that the run closed early raised
    // none.
    Seconds(3);
    EXPECT_EQ(returns, 1);
}

}  // namespace
