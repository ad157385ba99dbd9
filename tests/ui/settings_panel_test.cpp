// The settings panel from its shipped template: rate-us behind the gate, the star row, the
// language buttons, the sound switch and the volume slider, and the buttons' click voices.
#include <map>
#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/slider.h"
#include "sound/another_audio_source_destroyer.h"
#include "sound/button_sound.h"
#include "sound/change_sound_status_button.h"
#include "sound/sound_control.h"
#include "screens_world.h"
#include "ui/access_option_button.h"
#include "ui/change_language_button.h"
#include "ui/ui_rate_us.h"
#include "ui/ui_stars_container.h"
#include "shell/run_for.h"

namespace testing_ui {
namespace {

// Drives the shipped settings panel by pressing its real buttons and then reading back the panel's
// objects, the saved player data, the current language and the list of opened addresses. The
// fixture opens the panel once and looks up the rating parts by path, so each test starts with the
// panel shown. A press may act at once or only after some frames, which is why tests step time
// with Seconds or Frame before checking delayed effects. Reopening the panel is how tests make it
// read changed state again.
struct SettingsTest : ScreensWorld {
    ui::UIRateUS* rate = nullptr;
    ui::UIStarsContainer* stars = nullptr;
    SettingsTest() {
        panels->ShowSettingsPanel();
        Frame();
        rate = InSettings<ui::UIRateUS>("SafeArea/Panel/RateUs");
        stars = InSettings<ui::UIStarsContainer>("SafeArea/Panel/RateUs/Stars");
    }
    // Stars are named from 1, so PickStars(3) presses Star3, which is index 2 in starImages. The
    // path must exist, as a failed lookup gives null and is dereferenced here.
    void PickStars(int n) { InSettings<engine::Button>("SafeArea/Panel/RateUs/Stars/Star" + std::to_string(n))->Press(); }
    engine::Button* RateButton() const { return ui::UISettingsPanel::OfPanelManager()->RateUsButton(); }
    bool Rated() const { return shell::PlayerData::Instance()->appRated->Value(); }
    // Hiding comes first so that showing the panel is a real activation; the frame then lets the
    // newly shown parts update before anything is checked.
    void ReopenPanel() {
        settings->SetActive(false);
        panels->ShowSettingsPanel();
        Frame();
    }
};

TEST_F(SettingsTest, OpeningShowsNoStarAndADisabledButtonPickingEnablesIt) {
    // The constructor's lookups give null for a wrong path, so this stops the test before they are
    // dereferenced.
    ASSERT_TRUE(rate && stars && RateButton());
    ASSERT_EQ(stars->starImages.size(), 5u);
    EXPECT_EQ(stars->SelectedStarsCount, 0);
    EXPECT_FALSE(RateButton()->interactable);
    PickStars(3);
    EXPECT_EQ(stars->SelectedStarsCount, 3);
    // With three stars picked, indices 0 to 2 carry the active sprite and 3 and 4 the disabled
    // one.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stars->starImages[i]->sprite, i < 3 ? stars->activeStarSprite : stars->disabledStarSprite) << i;
    EXPECT_TRUE(RateButton()->interactable);
    ReopenPanel();
    EXPECT_EQ(stars->SelectedStarsCount, 0);
    EXPECT_FALSE(RateButton()->interactable);
}

TEST_F(SettingsTest, RatingOpensOnlyBehindTheGateTheStoreForFiveStarsAMailOtherwise) {
    const engine::ProjectSettings& project = engine::ProjectSettings::Current();
    // Without this, the next comparison could pass on two empty strings.
    ASSERT_FALSE(project.storeUrl.empty());
    EXPECT_EQ(rate->applicationUrl, project.storeUrl);  // build settings fill the empty fields

    // A wrong answer opens nothing and leaves the stars as picked.
    PickStars(5);
    RateButton()->Press();
    ASSERT_TRUE(gate->gameObject()->activeSelf());
    Answer(WrongAnswer());
    // Runs 60 frames, giving the gate time to finish its reaction to the wrong answer before it is
    // asked for again.
    Seconds(1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(stars->SelectedStarsCount, 5);
    EXPECT_FALSE(Rated());

    RateButton()->Press();
    // The expected value is read after the press because each showing of the gate draws a new sum.
    // No frame runs before the checks, so the action must run within the answer's press.
    Answer(gate->expectedValue);
    EXPECT_EQ(opened, std::vector<std::string>{project.storeUrl});
    EXPECT_TRUE(Rated());
    EXPECT_FALSE(rate->starsContainer->activeSelf());
    EXPECT_FALSE(rate->rateUsButton->activeSelf());
    EXPECT_TRUE(rate->gratitude->activeSelf());
}

TEST_F(SettingsTest, FewerStarsMailTheSupportWithBlanksWrittenAsPercentTwenty) {
    // The subject holds characters that matter in a mail address: a bare & would begin another
    // header field, and a plus sign must not be confused with a blank.
    rate->subject = "Little Dentist+ help & more";
    PickStars(2);
    RateButton()->Press();
    Answer(gate->expectedValue);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "mailto:" + rate->email + "?subject=Little%20Dentist%2B%20help%20%26%20more");
    // Escaping works on UTF-8 bytes, so each é becomes two escapes, C3 and A9. The letter t is no
    // hex digit, so it ends the escape before it in the literal.
    EXPECT_EQ(ui::UIRateUS::MyEscapeURL("\xC3\xA9t\xC3\xA9 ok"), "%C3%A9t%C3%A9%20ok");

    // Without a store address nothing opens and nothing changes.
    rate->applicationUrl.clear();
    // The mail above may have left the thanks showing; hiding it makes the last check prove that
    // this call did not show it.
    rate->gratitude->SetActive(false);
    rate->OpenUrl();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(rate->gratitude->activeSelf());
}

// Each language button names its language in that language, whatever the current one is.
TEST_F(SettingsTest, LanguageButtonsNameTheirLanguageInItself) {
    // Every language the game offers needs an entry here, since at() throws for a code that is
    // missing.
    const std::map<std::string, std::string> own{{"en", "English"}, {"es", "Español"}, {"fr", "Français"}, {"de", "Deutsch"}};
    for (const char* current : {"en", "de"}) {
        localization.SetLanguage(current);
        settings->SetActive(true);
        for (const engine::LanguageInfo& language : localization.Languages())
            EXPECT_EQ(InSettings<engine::Text>("SafeArea/Panel/Language_" + language.code + "/Name")->text,
                      own.at(language.code))
                << "in " << current;
        // Hidden before the next round, so German is set while the panel is inactive and the
        // labels are checked after a fresh activation.
        settings->SetActive(false);
    }
}

TEST_F(SettingsTest, LanguageButtonsFollowTheLanguageWhoeverChangesIt) {
    // Joins the codes of all buttons that look selected, so comparing with one code also proves
    // that no other is: two would give "enfr", none an empty string. Each button must show exactly
    // one of its two objects.
    auto looks = [&] {
        std::string selected;
        for (const char* code : {"en", "es", "fr", "de"}) {
            auto* b = InSettings<ui::ChangeLanguageButton>(std::string("SafeArea/Panel/Language_") + code);
            EXPECT_NE(b->activeObjectIfEnabled->activeSelf(), b->activeObjectIfDisabled->activeSelf());
            if (b->activeObjectIfEnabled->activeSelf()) selected += code;
        }
        return selected;
    };
    EXPECT_EQ(looks(), "en");
    InSettings<engine::Button>("SafeArea/Panel/Language_fr")->Press();
    // Three frames at 60 a second, then six more below: the change must land after the third frame
    // and by the ninth.
    Seconds(0.05);
    EXPECT_EQ(localization.CurrentLanguage(), "en");  // the change waits for the press animation
    Seconds(0.1);
    EXPECT_EQ(localization.CurrentLanguage(), "fr");
    EXPECT_EQ(looks(), "fr");
    localization.SetLanguage("de");  // from elsewhere: the buttons hear the change
    EXPECT_EQ(looks(), "de");
    // The voice button says the language's name in that language.
    InSettings<engine::Button>("SafeArea/Panel/VoiceButton")->Press();
    EXPECT_EQ(engine::Resources::PathOf(sound->voiceSource->clip.get()), "audio/voice/de/language");
}

TEST_F(SettingsTest, TheSoundSwitchTogglesOnceAfterManyOpeningsWhenTheButtonIsSmallest) {
    // With the fixture's own opening the panel has been shown four times. If each showing added
    // another click handler, four toggles would cancel out and the sound would stay on.
    for (int i = 0; i < 3; ++i) ReopenPanel();
    auto* sw = InSettings<sound::ChangeSoundStatusButton>("SafeArea/Panel/SoundSwitch");
    ASSERT_TRUE(sw);
    sw->button->Press();
    Seconds(0.05);
    EXPECT_TRUE(shell::PlayerData::Instance()->settings->Value().isSoundEnable);
    EXPECT_TRUE(sw->soundOnObject->activeSelf());
    Seconds(0.5);
    EXPECT_FALSE(shell::PlayerData::Instance()->settings->Value().isSoundEnable);
    EXPECT_FALSE(sw->soundOnObject->activeSelf());
    EXPECT_TRUE(sw->soundOffObject->activeSelf());
}

// Each play option's switch shows the option as it is (for good or for this run), and a click
// turns it over and saves it when the button is smallest.
TEST_F(SettingsTest, ThePlayOptionSwitchesShowTheirOptionAndAClickTurnsItOverAndSavesIt) {
    // Turns calm screen on for this run while the object is in scope; the panel is reopened so
    // that its switches show it.
    shell_test::RunFor run({.calmScreen = true});
    ReopenPanel();
    // Pairs each switch with how it should look at first and with the saved field its click must
    // write.
    const struct {
        const char* name;
        bool shownOn;
        bool shell::Settings::*saved;
    } switches[] = {{"SteadyHands", false, &shell::Settings::isSteadyHands},
                    {"CalmScreen", true, &shell::Settings::isCalmScreen},
                    {"LeftHand", false, &shell::Settings::isLeftHand}};
    for (const auto& c : switches) {
        auto* sw = InSettings<ui::AccessOptionButton>(std::string("SafeArea/Panel/") + c.name + "Switch");
        ASSERT_TRUE(sw) << c.name;
        EXPECT_EQ(sw->onObject->activeSelf(), c.shownOn) << c.name;
        EXPECT_NE(sw->offObject->activeSelf(), c.shownOn) << c.name;
        sw->button->Press();
        Seconds(0.5);
        EXPECT_EQ(shell::PlayerData::Instance()->settings->Value().*c.saved, !c.shownOn) << c.name;
        EXPECT_EQ(sw->onObject->activeSelf(), !c.shownOn) << c.name;
    }
    // Each option is now the reverse of its shownOn value. Calm screen is off although the run
    // that turned it on is still in scope, so the click outweighs it.
    EXPECT_EQ(shell::Accessibility::Current(), (shell::AccessOptions{true, false, true}));
}

TEST_F(SettingsTest, TheSliderShowsTheSavedVolumeAndSetsBothVolumes) {
    shell::PlayerData* data = shell::PlayerData::Instance();
    shell::Settings saved = data->settings->Value();
    // Only the ambient volume is changed, so reading 0.3 from the slider shows which of the two
    // volumes it follows.
    saved.ambientVolumeCoefficient = 0.3f;
    data->settings->SetValue(saved);
    data->settings->Save();
    // A snapshot of the stored text, taken after saving, to tell whether later steps write to the
    // store.
    const std::string stored = store.GetString("Settings");
    ReopenPanel();
    auto* slider = InSettings<engine::Slider>("SafeArea/Panel/VolumeSlider");
    EXPECT_FLOAT_EQ(slider->value(), 0.3f);
    EXPECT_EQ(store.GetString("Settings"), stored);  // showing it saved nothing
    slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(data->settings->Value().ambientVolumeCoefficient, 0.6f);
    EXPECT_FLOAT_EQ(data->settings->Value().effectVolumeCoefficient, 0.6f);
    EXPECT_NE(store.GetString("Settings"), stored);
}

TEST_F(SettingsTest, EveryClickIsHeardOnOneVoiceAndNoneWhileTheSoundIsOff) {
    sound->anotherAudioSourceTemplate = engine::Resources::Load<engine::Template>("AnotherAudioSource");
    auto* click = InSettings<sound::ButtonSound>("SafeArea/Panel/RateUs/RateButton");
    ASSERT_TRUE(click && click->buttonPressedAudioClip);
    // Counts afresh on each call, since voices are found as children of the sound object.
    auto voices = [&] { return sound->gameObject()->GetComponentsInChildren<sound::AnotherAudioSourceDestroyer>().size(); };
    click->PlaySoundEffect();
    // Playback has to move past zero first, or the later check for time 0 could not show a
    // restart.
    Frame(2);
    auto* voice = sound->gameObject()->GetComponentInChildren<sound::AnotherAudioSourceDestroyer>();
    ASSERT_TRUE(voice);
    EXPECT_GT(voice->audioSource->time(), 0);
    click->PlaySoundEffect();  // the second click starts the sound again rather than doubling it
    EXPECT_EQ(voices(), 1u);
    EXPECT_EQ(voice->audioSource->time(), 0);
    sound->ChangeSoundStatus();
    click->PlaySoundEffect();
    // The first voice is still there, as no frame has run since, so silence means the count stays
    // at one rather than dropping to zero.
    EXPECT_EQ(voices(), 1u);
}

}  // namespace
}  // namespace testing_ui
