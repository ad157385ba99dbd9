// The shipped reception: the first visit, the queue restored and advanced after a treatment, a
// saved queue that does not match the scene, the accept button, the auto-start bar, and taps on the
// settings gear and the padlock it slides out, and where its controls sit on the screen.
#include <algorithm>

#include "engine/input/pointer_input.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "reception_world.h"
#include "ui/screen_layout.h"
#include "ui/ui_settings_panel.h"

namespace testing_reception {
namespace {

using Ids = std::vector<std::string>;
const Ids kScene = {"lion", "bear", "elephant", "crocodile"};  // the scene's queue, front first
constexpr float kFrontPlace = 190, kBackPlace = -880;  // anchored x of the first and last places

TEST_F(ReceptionWorld, TheFirstVisitSavesTheScenesQueueAndTheFrontPatientCries) {
    Start();
    reception::ReceptionManager* r = Reception();
    ASSERT_TRUE(r);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(Saved(), kScene);
    EXPECT_FALSE(shell::PlayerData::Instance()->isFirstStart->Value());
    std::vector<float> places;
    for (const auto& m : r->charactersSequence) places.push_back(X(m.Get()));
    Seconds(2);
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(X(r->charactersSequence[i].Get()), places[i]) << i;
    auto* front = r->charactersSequence[0].Get();
    EXPECT_EQ(Animation(front), "cry");
    EXPECT_EQ(r->characterCardImage->sprite, front->animalCardSprite);
    EXPECT_EQ(sound->playingAudioClip, front->cryAudioClip);
    // The container holds the queue from the back to the front.
    engine::Transform* container = r->charactersContainerTransform.Get();
    ASSERT_EQ(container->childCount(), 4);
    EXPECT_EQ(container->GetChild(3)->gameObject()->GetComponent<office::AnimalDentistCharacter>(), front);
}

TEST_F(ReceptionWorld, AcceptingSavesTheQueueWithTheFrontPatientLast) {
    Start();
    WaitForFade();
    Reception()->acceptCharacterButton->Press();
    EXPECT_TRUE(Reception()->isGameStarting());
    Seconds(1);
    EXPECT_EQ(loads, 0);  // the pick animation plays first
    Seconds(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Saved(), (Ids{"crocodile", "elephant", "bear", "lion"}));
}

TEST_F(ReceptionWorld, ComingBackTheTreatedPatientWalksOffAndTheNextOneComesToTheFront) {
    Save({"crocodile", "elephant", "bear", "lion"}, false);  // as saved when the lion was accepted
    Start();
    reception::ReceptionManager* r = Reception();
    ASSERT_TRUE(r);
    // Restored: the lion stands where it stood, at the front place, and starts to walk off.
    auto* lion = r->charactersSequence.back().Get();
    ASSERT_EQ(lion->characterID, "lion");
    EXPECT_NEAR(X(lion), kFrontPlace, 50);
    EXPECT_EQ(Queue(), (Ids{"bear", "elephant", "crocodile", "lion"}));
    EXPECT_FALSE(r->_isAnimationComplete);
    EXPECT_EQ(Saved(), (Ids{"lion", "crocodile", "elephant", "bear"}));
    EXPECT_EQ(Animation(r->charactersSequence[0].Get()), "cry");
    EXPECT_EQ(r->characterCardImage->sprite, r->charactersSequence[0]->animalCardSprite);

    // A second advance while this one runs changes nothing.
    r->SelectNewCharacter();
    EXPECT_EQ(Queue(), (Ids{"bear", "elephant", "crocodile", "lion"}));

    Seconds(0.5);
    EXPECT_GT(X(lion), kFrontPlace);  // on its way to the hidden place on the right
    EXPECT_LT(lion->graphic->color.a, 0.6f);
    Seconds(0.6);
    EXPECT_TRUE(r->_isAnimationComplete);
    EXPECT_EQ(lion->graphic->color.a, 0);
    // One second in, the arrival sound: any clip but the last.
    const auto& clips = r->characterComingClips;
    EXPECT_NE(std::find(clips.begin(), clips.end() - 1, sound->playingAudioClip), clips.end() - 1);
    Seconds(0.9);  // and after it the bear's cry
    EXPECT_EQ(sound->playingAudioClip, r->charactersSequence[0]->cryAudioClip);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(X(lion), kBackPlace);
    EXPECT_FLOAT_EQ(X(r->charactersSequence[0].Get()), kFrontPlace);
}

// The scene's last patient waits unseen at the back place; once the queue has brought it up, the
// advance that puts it in front shows it there, crying.
TEST_F(ReceptionWorld, APatientComingUpFromTheUnseenBackPlaceIsSeenInFront) {
    Save({"bear", "lion", "crocodile", "elephant"}, false);  // the elephant was accepted
    Start();
    reception::ReceptionManager* r = Reception();
    ASSERT_TRUE(r);
    Seconds(2);
    EXPECT_EQ(Queue(), (Ids{"crocodile", "lion", "bear", "elephant"}));
    const auto& queue = r->charactersSequence;
    for (std::size_t i = 0; i + 1 < queue.size(); ++i)
        EXPECT_EQ(queue[i]->graphic->color.a, 1) << queue[i]->characterID;
    EXPECT_EQ(queue.back()->graphic->color.a, 0);
}

// Once the advance is over: every patient on a place of its own, the front one at the front
// place, crying, and drawn over the others; the back place is the unseen one.
void ExpectAWholeQueueOnItsPlaces(ReceptionWorld& world, const std::string& trace) {
    SCOPED_TRACE(trace);
    world.Seconds(2.5);
    reception::ReceptionManager* r = world.Reception();
    std::vector<float> places;
    for (const auto& m : r->charactersSequence) places.push_back(world.X(m.Get()));
    std::vector<float> sorted = places;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << ::testing::PrintToString(places);
    auto* front = r->charactersSequence[0].Get();
    EXPECT_FLOAT_EQ(places[0], kFrontPlace);
    EXPECT_FLOAT_EQ(sorted.front(), kBackPlace);
    EXPECT_EQ(world.Animation(front), "cry");
    engine::Transform* container = r->charactersContainerTransform.Get();
    EXPECT_EQ(container->GetChild(container->childCount() - 1)->gameObject()->GetComponent<office::AnimalDentistCharacter>(),
              front);
}

TEST_F(ReceptionWorld, ASavedQueueThatDoesNotMatchKeepsTheSceneAndSavesEveryPatientOnce) {
    for (const Ids& saved : {Ids{}, Ids{"bear"}, Ids{"zebra", "lion", "bear", "elephant", "crocodile"},
                             Ids{"bear", "bear", "lion", "lion"}, Ids{"lion", "lion", "lion", "lion", "lion"}}) {
        errors.clear();
        ReceptionWorld* world = this;
        world->Save(saved, false);
        if (!controller) Start();
        else {
            controller->StartRoutine(controller->LoadSceneByFade(kOffice));
            Seconds(1);
            controller->StartRoutine(controller->LoadSceneByFade(kReception));
            Seconds(1);
        }
        ASSERT_TRUE(Reception());
        Ids written = Saved();
        Ids sorted = written;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Ids{"bear", "crocodile", "elephant", "lion"})) << ::testing::PrintToString(saved);
        EXPECT_EQ(written.back(), Queue()[0]) << ::testing::PrintToString(saved);
        EXPECT_TRUE(errors.empty()) << errors.front();
        ExpectAWholeQueueOnItsPlaces(*this, ::testing::PrintToString(saved));
    }
}

TEST_F(ReceptionWorld, NumbersSavedAsTheQueueKeepTheScenesQueue) {
    Start();
    // What a damaged or foreign save may hold instead of the patients' identifiers.
    for (const char* value : {R"({"indexes": [-2147483648, 2147483647, -1]})", R"({"indexes": ["lion", -2147483648]})",
                              R"({"indexes": -2147483648})", "2147483647"}) {
        errors.clear();
        controller->StartRoutine(controller->LoadSceneByFade(kOffice));
        Seconds(1);
        engine::Destroy(shell::PlayerData::Instance()->gameObject());  // the next holder reads the store
        Frame();
        store.SetString("charactersReceptionPositions", std::string(R"({"m_Version": "1", "m_Value": )") + value + "}");
        store.SetString("isFirstStart", R"({"m_Version": "1", "m_Value": false})");
        controller->StartRoutine(controller->LoadSceneByFade(kReception));
        Seconds(1);
        ASSERT_TRUE(Reception()) << value;
        Ids sorted = Saved();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Ids{"bear", "crocodile", "elephant", "lion"})) << value;
        EXPECT_EQ(Saved().back(), Queue()[0]) << value;
        EXPECT_TRUE(errors.empty()) << errors.front();
    }
}

TEST_F(ReceptionWorld, AcceptingWhileTheQueueAdvancesStartsAtOnce) {
    Save({"crocodile", "elephant", "bear", "lion"}, false);
    Start();
    WaitForFade();
    ASSERT_FALSE(Reception()->_isAnimationComplete);
    Reception()->acceptCharacterButton->Press();
    Seconds(2);
    EXPECT_EQ(loads, 1);
    // The bear, at the front now, is the one the office will treat.
    EXPECT_EQ(Saved().back(), "bear");
}

TEST_F(ReceptionWorld, TheBarStartsTheTreatmentUnlessTheSettingsPanelIsOpen) {
    Start();
    Seconds(3.5);  // one second's wait, then the bar fills over three
    EXPECT_EQ(loads, 0);
    EXPECT_GT(Reception()->progressBar->fillAmount, 0.6f);
    panels->ShowSettingsPanel();
    Seconds(1);
    EXPECT_EQ(loads, 0);
    EXPECT_EQ(Reception()->progressBar->fillAmount, 0);
    // Closing the panel starts a new bar, which starts the treatment.
    ui::UISettingsPanel::OfPanelManager()->CloseButton()->Press();
    EXPECT_FALSE(panels->settingsPanel->activeSelf());
    Seconds(3.9);
    EXPECT_EQ(loads, 0);
    Seconds(2.5);  // the bar, then the accept button's pick animation
    EXPECT_EQ(loads, 1);
}

// The centre of a UI element of the reception's canvas on the screen.
engine::Vec2 ScreenCentre(const std::string& path) { return testing_ui::ScreenBoxOf("Canvas/SafeArea/" + path).center(); }

struct ReceptionLayout : ReceptionWorld, testing::WithParamInterface<testing_ui::Phone> {};

// The reception's controls (the patient card, the auto-start bar, the accept button and the plate
// of its label, the gear with what it slides out, the phone) stay on the screen and clear of each
// other on 16:9 and 19.5:9 screens and inside a notched phone's safe area.
TEST_P(ReceptionLayout, TheControlsKeepClearOfEachOther) {
    GetParam().Apply();
    Start();
    WaitForFade();
    const std::vector<std::string> controls = {"CharacterCard", "AutoStartBar", "AcceptButton", "AcceptButton/LabelPlate",
                                               "SettingsBackground", "Phone"};
    const engine::Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const engine::Rect box = testing_ui::ScreenBoxOf("Canvas/SafeArea/" + controls[i]);
        EXPECT_TRUE(screen.Contains(box.min()) && screen.Contains(box.max())) << controls[i];
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(testing_ui::Overlap(box, testing_ui::ScreenBoxOf("Canvas/SafeArea/" + controls[j])))
                << controls[i] << " and " << controls[j];
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, ReceptionLayout, testing::ValuesIn(testing_ui::kPhones));

struct CallPopupLayout : ReceptionWorld, testing::WithParamInterface<testing_ui::ScreenShape> {};

// The incoming-call and the call-back popups lie inside the safe area on every screen shape, and
// each title sits on the phone picture's display, clear of its bezel.
TEST_P(CallPopupLayout, ThePopupsLieInsideTheSafeAreaAndTheirTitlesOnThePhonesDisplay) {
    const testing_ui::ScreenShape& shape = GetParam();
    shape.Apply();
    Start();
    WaitForFade();
    for (const char* name : {"IncomingCallPopup", "CallPopup"}) {
        engine::Transform* found = engine::GameObject::Find("Canvas/SafeArea")->transform()->Find(name);
        ASSERT_NE(found, nullptr) << name;
        engine::GameObject* popup = found->gameObject();
        popup->SetActive(true);
        engine::CanvasSystem::Get().UpdateLayout();
        for (engine::Graphic* graphic : popup->GetComponentsInChildren<engine::Graphic>()) {
            if (graphic->gameObject() == popup) continue;  // the backdrop dims the whole screen
            const engine::Rect box = testing_ui::ScreenBox(*static_cast<engine::RectTransform*>(graphic->transform()));
            EXPECT_TRUE(testing_ui::Inside(box, shape.SafeBox())) << graphic->gameObject()->Path();
        }
        const std::string frame = std::string("Canvas/SafeArea/") + name + "/Frame";
        EXPECT_TRUE(testing_ui::Inside(testing_ui::ScreenBoxOf(frame + "/Display/Title"), testing_ui::ScreenBoxOf(frame + "/Display")))
            << name;
        popup->SetActive(false);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, CallPopupLayout, testing::ValuesIn(testing_ui::AllScreenShapes()));

const std::string kGear = "SettingsButton", kPadlock = "SettingsBackground/OpenSettings";

struct PointerReception : ReceptionWorld {
    engine::ScriptedPointer& pointer() {
        return static_cast<engine::ScriptedPointer&>(engine::PointerInput::Get().device());
    }
    void Tap(const std::string& path, double holdSeconds = 0) {
        pointer().Press(ScreenCentre(path));
        Frame(1 + static_cast<int>(holdSeconds * 60));
        pointer().Release();
        Frame();
    }
};

struct PadlockTap : PointerReception, testing::WithParamInterface<std::pair<double, double>> {};

// The gear slides the padlock out for three seconds; a tap on the padlock's centre opens the
// settings panel and the office does not start, also when the finger is still down as the
// three seconds end (the padlock then waits for it).
TEST_P(PadlockTap, OpensTheSettingsAndNotTheOffice) {
    const auto [after, hold] = GetParam();
    Start();
    WaitForFade();
    Tap(kGear);
    Seconds(after);
    Tap(kPadlock, hold);
    Seconds(0.5);
    EXPECT_TRUE(panels->settingsPanel->activeSelf());
    Seconds(6);
    EXPECT_EQ(loads, 0);
}

INSTANTIATE_TEST_SUITE_P(Reception, PadlockTap,
                         testing::Values(std::pair{0.4, 0.0}, std::pair{2.8, 0.0}, std::pair{2.9, 0.4}));

// Once the bar has started the treatment, the gear and everything it carries take no taps: a tap
// on the gear does not reach the padlock lying under it.
TEST_F(PointerReception, AfterTheBarStartsTheTreatmentTheGearSpotOpensNothing) {
    Start();
    WaitForFade();
    for (int frame = 0; frame < 600 && Reception()->progressBar->fillAmount < 1; ++frame) Frame();
    Tap(kGear);
    Seconds(1);
    EXPECT_FALSE(panels->settingsPanel->activeSelf());
    Seconds(2);
    EXPECT_EQ(loads, 1);
}

// Closing the settings panel while the bar fills under it starts a whole new bar.
TEST_F(PointerReception, ClosingTheSettingsRestartsABarThatFilledUnderThem) {
    Start();
    WaitForFade();
    Tap(kGear);
    Tap(kPadlock);
    Seconds(6.5);  // the padlock went back at three seconds and a bar started filling
    ASSERT_GT(Reception()->progressBar->fillAmount, 0.6f);
    ui::UISettingsPanel::OfPanelManager()->CloseButton()->Press();
    Seconds(3.9);
    EXPECT_EQ(loads, 0);
}

}  // namespace
}  // namespace testing_reception
