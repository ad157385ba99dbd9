// SoundEffects: the configured effect on activation, on its button's click and on its toggle's change.
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "sound/sound_effects.h"
#include "sound/sound_fixture.h"

namespace sound_test {
namespace {

// Entries missing from the configuration make every played effect an error line, which counts the plays.
struct SoundEffectsWidget : SoundFixture {
    // Component ids in the passed JSON must start at 2, since the object itself takes id 1.
    // Returns null when nothing was built; the tests use the result unchecked.
    engine::GameObject* Make(const std::string& components) {
        auto roots = Build(R"([{"id": 1, "name": "Widget", "components": [)" + components + "]}]");
        return roots.empty() ? nullptr : roots.front();
    }
    // Matches the whole line, so it counts only names the fixture's AudioInfo lacks. The
    // configured "pop" would give 0 however often it played.
    std::size_t Plays(const std::string& name) const {
        auto errors = LinesAt(engine::LogLevel::Error);
        return std::count(errors.begin(), errors.end(), "Haven't such audioClip " + name);
    }
    // The object is already active when built, so n rounds make n + 1 activations in all.
    void Reactivate(engine::GameObject* o, int times) {
        for (int i = 0; i < times; ++i) {
            o->SetActive(false);
            o->SetActive(true);
        }
    }
};

// Three rounds after the build make four activations. A listener added at each one would give 4
// plays for the click instead of 1.
TEST_F(SoundEffectsWidget, ButtonOnTheSameObjectPlaysOncePerClickAfterAnyNumberOfActivations) {
    MakeControl();
    engine::GameObject* o = Make(R"({"id": 2, "type": "Button"},
        {"id": 3, "type": "SoundEffects", "fields": {"audioDefault": 0, "audioIdForCustom": "ding"}})");
    Reactivate(o, 3);
    o->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Plays("ding"), 1u);
}

TEST_F(SoundEffectsWidget, AKindPlaysTheConfiguredEntry) {
    MakeControl();
    Frame();
    // With a kind other than 0 the custom id is ignored: 2 selects the ClickButton entry.
    engine::GameObject* o = Make(R"({"id": 2, "type": "Button"},
        {"id": 3, "type": "SoundEffects", "fields": {"audioDefault": 2, "audioIdForCustom": "pop"}})");
    o->GetComponent<engine::Button>()->Press();
    EXPECT_FLOAT_EQ(effects->volume(), 0.5f);  // the ClickButton entry's volume, until the next frame
    Frame();
    // The tone is heard at its full 0.3, not at 0.3 * 0.5 = 0.15.
    EXPECT_NEAR(out.peak, 0.3f, 1e-6);
}

// Two changes after four activations give 2 plays; one listener per activation would give 8.
TEST_F(SoundEffectsWidget, ToggleFoundOnTheObjectGetsExactlyOneListener) {
    MakeControl();
    engine::GameObject* o = Make(R"({"id": 2, "type": "Toggle"},
        {"id": 3, "type": "SoundEffects", "fields": {"audioIdForCustom": "flip"}})");
    Reactivate(o, 3);
    auto* toggle = o->GetComponent<engine::Toggle>();
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(Plays("flip"), 2u);  // each change, whatever the new value
}

TEST_F(SoundEffectsWidget, ToggleAssignedInDataGetsNone) {
    MakeControl();
    // reactionToggle refers to the Toggle by its id, 2. A toggle set this way gets no listener,
    // unlike one the component finds itself.
    engine::GameObject* o = Make(R"({"id": 2, "type": "Toggle"},
        {"id": 3, "type": "SoundEffects", "fields": {"audioIdForCustom": "flip", "reactionToggle": 2}})");
    o->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_EQ(Plays("flip"), 0u);
}

TEST_F(SoundEffectsWidget, PlayOnActivatePlaysAtEveryActivation) {
    MakeControl();
    engine::GameObject* o = Make(R"({"id": 3, "type": "SoundEffects",
        "fields": {"playOnActivate": true, "audioDefault": 7}})");
    Reactivate(o, 2);
    // One play from the build and two from the reactivations.
    EXPECT_EQ(Plays("TapWrong"), 3u);
}

// MakeControl is not called, so neither the activation nor the click finds a service, and no error
// line may appear.
TEST_F(SoundEffectsWidget, WithoutTheServiceNothingHappens) {
    engine::GameObject* o = Make(R"({"id": 2, "type": "Button"},
        {"id": 3, "type": "SoundEffects", "fields": {"playOnActivate": true, "audioIdForCustom": "ding"}})");
    o->GetComponent<engine::Button>()->Press();
    EXPECT_EQ(Plays("ding"), 0u);
}

}  // namespace
}  // namespace sound_test
