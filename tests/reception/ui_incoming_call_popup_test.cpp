// The reception's incoming call from the shipped scene: it shakes while it rings, closes by itself
// after 5 s when ignored, and when taken plays the caller's voice once and hides when it ends.
#include "engine/audio/audio_format.h"
#include "engine/core/resources.h"
#include "engine/core/transform.h"
#include "engine/services/localization.h"
#include "reception/ui_call_popup.h"
#include "reception/ui_incoming_call_popup.h"
#include "reception_world.h"
#include "shell/accessibility.h"
#include "shell/run_for.h"

namespace testing_reception {
namespace {

struct CallTest : ReceptionWorld {
    reception::UIIncomingCallPopup* call = nullptr;
    int hidden = 0;
    CallTest() {
        Start();
        WaitForFade();
        Reception()->StopAutoRedirect();  // the reception stays while the phone is played with
        call = engine::GameObject::FindObjectOfType<reception::UIIncomingCallPopup>(true);
        call->OnAcceptButtonClicked.Subscribe([this] { ++hidden; });
        call->characterClipTerm.clear();  // no localisation here: the clip below is the voice
        call->characterClip = engine::AudioClip::FromSamples("voice", 1, engine::kMixRate,
                                                             std::vector<float>(engine::kMixRate, 0.1f));  // 1 s
    }
    bool Shown() const { return call->gameObject()->activeSelf(); }
    engine::Vec2 AcceptAt() const { return call->acceptCallButton->targetGraphic->rectTransform()->anchoredPosition(); }
};

TEST_F(CallTest, AnIgnoredCallShakesThenClosesAfterFiveSeconds) {
    ASSERT_FALSE(Shown());
    call->ShowPopup();
    ASSERT_TRUE(Shown());
    Seconds(0.15);
    EXPECT_TRUE(call->vibrateAnimations[0]->IsPlaying());
    Seconds(4.7);
    EXPECT_TRUE(Shown());
    Seconds(0.3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hidden, 1);
}

TEST_F(CallTest, OnACalmScreenTheCallRingsWithoutShaking) {
    shell_test::RunFor run({.calmScreen = true});
    call->ShowPopup();
    for (int i = 0; i < 30; ++i) {
        Seconds(0.1);
        EXPECT_FALSE(call->vibrateAnimations[0]->IsPlaying()) << i;
    }
    EXPECT_TRUE(Shown());
}

TEST_F(CallTest, ATakenCallPlaysTheVoiceOnceAndHidesWhenItEnds) {
    const engine::Vec2 start = AcceptAt();
    ASSERT_NE(start.x, 0);
    call->ShowPopup();
    Seconds(0.5);
    call->acceptCallButton->Press();
    EXPECT_TRUE(call->isAcceptButtonClicked);
    EXPECT_FALSE(call->declineButton->gameObject()->activeSelf());
    EXPECT_EQ(AcceptAt().x, 0);
    EXPECT_EQ(call->acceptCallButtonImage->sprite, call->afterAcceptCallViewSprite);
    EXPECT_EQ(sound->voiceSource->clip, call->characterClip);
    Seconds(0.4);
    EXPECT_FALSE(call->vibrateAnimations[0]->IsPlaying());  // the shake stopped at once
    Seconds(0.5);
    EXPECT_TRUE(Shown());  // the voice still speaks, and the 5 s no longer apply
    Seconds(0.2);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hidden, 1);
    Seconds(5);
    EXPECT_EQ(hidden, 1);

    // Opened again: both buttons have their first look and place.
    call->ShowPopup();
    EXPECT_TRUE(call->declineButton->gameObject()->activeSelf());
    EXPECT_EQ(AcceptAt().x, start.x);
    EXPECT_EQ(call->acceptCallButtonImage->sprite, call->startAcceptCallViewSprite);
    EXPECT_FALSE(call->isAcceptButtonClicked);
}

TEST_F(CallTest, TheCallerSpeaksTheCurrentLanguage) {
    engine::Localization localization;
    localization.Init(DENTIST_DATA_DIR, "es");
    engine::ServiceEntry<engine::Localization> provided;
    provided.Provide(localization);
    call->characterClipTerm = "voice/call";
    call->ShowPopup();
    call->acceptCallButton->Press();
    EXPECT_EQ(engine::Resources::PathOf(sound->voiceSource->clip.get()), "audio/voice/es/call");
}

TEST_F(CallTest, DecliningShowsTheCallPopupWhichPausesTheMusicAndClosesAnimated) {
    auto* popup = engine::GameObject::FindObjectOfType<reception::UICallPopup>(true);
    ASSERT_TRUE(popup);
    call->ShowPopup();
    call->declineButton->Press();
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_FALSE(sound->ambientSource->isPlaying());
    popup->ClosePopup();
    Seconds(0.2);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    Seconds(0.2);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

}  // namespace
}  // namespace testing_reception
