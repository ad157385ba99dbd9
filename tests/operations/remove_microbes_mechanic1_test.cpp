/*
 * Plays a microbe hunt in two phases: a chase, in which the tool's tip must stay on a darting
 * microbe until enough time adds up, and a deep-mouth view, in which three microbes are tapped
 * away. The fixture builds the scene, subscribes to progress and runs one frame, after which the
 * tests steer the tip or tap the screen. Tests of the second phase must win the chase first and
 * then wait about a second for the view to open. Outcomes are read from the progress list, the
 * sound control's current clip and the recorder's journal.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../office/tool_fixture.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_format.h"
#include "engine/input/collider.h"
#include "operations/remove_microbes_mechanic1.h"
#include "ui/sprite_radial_fill_progress_bar.h"
#include "sound/sound_control.h"

namespace {

using operations::RemoveMicrobesMechanic1;
using operations::RemoveMicrobesTarget;

// The chase microbe at (0, 0) darts to (2, 0); the deep-mouth view holds three microbes at
// x = -3, 0 and 3 (y = 3) wandering on short paths. A sound control records what is played.
std::string Extra() {
    std::string microbes;
    // Each microbe takes a block of ten ids. For i = 2 the object is 520 at x = 3, its
    // RemoveMicrobesTarget is 521 and its firework is 522. The firework is a sibling, not a child,
    // so it does not depend on the microbe's own object. Doubled braces are literal ones to fmt.
    for (int i = 0; i < 3; ++i)
        microbes += fmt::format(
            R"({}{{"id": {}, "name": "M{}", "transform": {{"position": [{}, 3, 0]}}, "components": [
                {{"type": "SpriteRenderer"}}, {{"type": "CircleCollider2D", "fields": {{"radius": 0.4}}}},
                {{"id": {}, "type": "RemoveMicrobesTarget", "fields": {{"firework": {}}}}},
                {{"type": "TweenAnimation", "fields": {{"animationType": "LocalPath", "path": [[{}, 3.2, 0]],
                    "duration": 2, "loops": -1, "loopType": "Yoyo", "autoPlay": false}}}}]}},
              {{"id": {}, "name": "Firework{}", "active": false}})",
            i ? ", " : "", 500 + 10 * i, i, -3 + 3 * i, 501 + 10 * i, 502 + 10 * i, -3 + 3 * i, 502 + 10 * i, i);
    return R"(, {"id": 60, "name": "ChaseMicrobe", "components": [{"type": "SpriteRenderer"}, {"type": "MigateAnimation"}]},
              {"id": 61, "name": "FlightPoint", "transform": {"position": [2, 0, 0]}},
              {"id": 62, "name": "Throat", "components": [{"id": 63, "type": "SpriteRenderer", "fields": {"color": [1, 1, 1, 0]}}]},
              {"id": 70, "name": "DeepMouth", "active": false, "children": [)" +
           microbes + R"(]},
              {"id": 80, "name": "Sound", "components": [{"id": 81, "type": "SoundControl", "fields": {"effectsSource": 83}}],
               "children": [{"id": 82, "name": "Effects", "components": [{"id": 83, "type": "AudioSource"}]}]},
              {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

std::string MicrobesJson() {
    return R"({"id": 3, "type": "RemoveMicrobesMechanic1", "fields": {)" + testing_office::ToolFixture::BaseFields() +
           R"(, "deviations": [0.5, 0.5], "targetMicrobe": 60, "targetMicrobePoint": 61, "deepMouthView": 70,
              "microbes": [501, 511, 521], "throatHint": 63, "throatHintSpeed": 0.25, "throatHintFadeValue": 0.6,
              "microbePulsatingCount": 2, "microbePulsatingScaleOffset": 0.1,
              "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}})";
}

// A short constant-level mono clip; its name is what Played compares, so it must be distinct.
std::shared_ptr<engine::AudioClip> Clip(const char* name) {
    return engine::AudioClip::FromSamples(name, 1, engine::kMixRate, std::vector<float>(4410, 0.1f));
}

struct Microbes : testing_office::ToolFixture {
    std::vector<std::string> journal;
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();
    std::vector<engine::GameObject*> roots;
    RemoveMicrobesMechanic1* op = nullptr;
    sound::SoundControl* sound = nullptr;
    engine::Transform* chased = nullptr;

    Microbes() {
        // Set before the scene is built, so that the recorder has somewhere to write from its
        // first event.
        testing_core::Recorder::journal = &journal;
        roots = Build(ToolScene(MicrobesJson(), Extra()));
        op = roots.at(0)->GetComponent<RemoveMicrobesMechanic1>();
        // Roots come back in scene order with the tool first and children not counted, so adding a
        // root before Sound in Extra shifts this index.
        sound = roots.at(5)->GetComponent<sound::SoundControl>();
        op->microbesMissSound = Clip("miss");
        op->OnMechanicProgress.Subscribe([p = progress](float v) { p->push_back(v); });
        chased = op->targetMicrobe.Get();
        Frame();
    }
    // The journal pointer is static and would outlive the vector, so it is cleared before the
    // members are destroyed.
    ~Microbes() override { testing_core::Recorder::journal = nullptr; }
    // The tool (not held) with its tip on a world point.
    void TipAt(engine::Vec3 point) {
        // Keeps the distance from the tool's origin to its tip. With a tip at (0, 1) from the
        // origin, the point (2, 0) puts the origin at (2, -1).
        op->transform()->SetPosition(point - (op->WorkingPoint() - op->transform()->position()));
    }
    // Keeps the tip on the darting microbe for `s` seconds.
    void Follow(double s) {
        // Seconds become whole frames, rounded: 0.55 s is 33 frames. The tip is aimed again before
        // every frame because the microbe moves during it.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            TipAt(chased->position());
            Frame();
        }
    }
    void AwayFor(double s) {
        // Far from the microbe's path between (0, 0) and (2, 0), so no chase time can be gained
        // here.
        TipAt({-6, -4, 0});
        Seconds(s);
    }
    void WinChase() {
        op->ChangeHand(office::HandStep::Pick);
        // The first 36 frames give the microbe its fright; the next 96 are for the chase count
        // itself.
        Follow(0.6);
        Follow(1.6);
    }
    void Tap(engine::Vec3 world) {
        PressAt(world);
        Release();
    }
    bool Played(const char* name) const { return sound->playingAudioClip && sound->playingAudioClip->Name() == name; }
};

TEST_F(Microbes, TheChaseTimeAddsUpAcrossVisitsAndReleasingDoesNotStopIt) {
    op->ChangeHand(office::HandStep::Pick);
    Follow(0.55);  // on it long enough: it takes fright and darts
    EXPECT_NE(chased->position().x, 0);
    // Taken after the fright, so the difference below covers just the two half-second visits.
    const float before = op->ChaseSeconds();
    Follow(0.5);
    AwayFor(0.5);
    op->ChangeHand(office::HandStep::Drop);  // let go: the count still runs while the tip is on it
    Follow(0.5);
    // 0.5 + 0.5 s on the microbe. The half second away neither adds to the count nor resets it.
    EXPECT_NEAR(op->ChaseSeconds() - before, 1.0f, 0.02f);
    EXPECT_FALSE(op->isTargetFound);
    Follow(0.55);
    EXPECT_TRUE(op->isTargetFound);
    EXPECT_FALSE(op->isMovingEnabled);
}

TEST_F(Microbes, AWonChaseOpensTheDeepMouthWithShiningWanderingMicrobes) {
    WinChase();
    ASSERT_TRUE(op->isTargetFound);
    EXPECT_FALSE(op->deepMouthView->activeSelf());
    Seconds(1.05);
    EXPECT_TRUE(op->deepMouthView->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_FALSE(op->toolProgressBar->gameObject()->activeInHierarchy());  // no ring left over the view
    // The tool's graphic is gone, but the operation's object must stay active because the microbes
    // are still to be removed.
    EXPECT_TRUE(op->gameObject()->activeSelf());
    EXPECT_FALSE(chased->gameObject()->activeSelf());
    Frame(6);
    RemoveMicrobesTarget* m = op->microbes.at(0).Get();
    EXPECT_GT(m->targetSpriteRenderer->material().GetFloat("_OutlineAlpha"), 0);
    EXPECT_FLOAT_EQ(m->targetSpriteRenderer->material().GetFloat("_OutlineWidth"), 2.51f);
    // The path animation has autoPlay off, so a changed y shows that opening the view started it.
    EXPECT_NE(m->transform()->localPosition().y, 3);  // wandering along its path
}

TEST_F(Microbes, TapsRemoveTheMicrobesAndOnlyATapOnNothingIsAMiss) {
    WinChase();
    Seconds(1.1);
    // Clears whatever the chase left playing, so that the checks below see the sounds of the taps.
    sound->playingAudioClip = nullptr;
    RemoveMicrobesTarget* first = op->microbes.at(0).Get();
    Tap(first->WorldPosition());
    EXPECT_FALSE(Played("miss"));
    EXPECT_EQ(op->microbes.size(), 2u);
    // The microbe leaves the list and loses its collider at once, while its object lives on for
    // the pop. It is destroyed within 0.4 s, so `first` must not be used after that wait.
    EXPECT_FALSE(first->GetComponent<engine::CircleCollider2D>()->enabled());
    EXPECT_TRUE(first->firework->activeSelf());
    Seconds(0.4);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<RemoveMicrobesTarget>().size(), 2u);  // popped and gone

    Tap({0, -4, 0});
    EXPECT_TRUE(Played("miss"));

    // Each tap has to take the front microbe off the list, or this loop would not end.
    while (!op->microbes.empty()) {
        Tap(op->microbes.front()->WorldPosition());
        Frame();
    }
    ASSERT_EQ(progress->size() >= 3, true);
    EXPECT_NEAR(progress->back(), 1, 1e-6f);
    // Counted from the end, since the list may also hold reports from the chase. Three microbes
    // give 1/3, 2/3 and 1.
    EXPECT_NEAR((*progress)[progress->size() - 3], 1.0f / 3, 1e-5f);
    Seconds(1.1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:end"), 1);
}

TEST_F(Microbes, TheThroatHintPulsesWhileTheToolIsHeld) {
    PressAt(op->transform()->position());
    ASSERT_TRUE(op->IsToolPicked());
    Frame(14);  // the press frame and these: 0.25 s up
    EXPECT_NEAR(op->throatHint->color.a, 0.6f, 1e-3f);
    Frame(15);  // and down again
    EXPECT_LT(op->throatHint->color.a, 0.01f);
    // Leaves the hint partly lit on its next rise, so that the release has something to fade out.
    Seconds(0.12);
    Release();
    Seconds(0.3);
    EXPECT_FLOAT_EQ(op->throatHint->color.a, 0);
}

TEST_F(Microbes, ADestroyedOperationNoLongerHearsItsMicrobes) {
    RemoveMicrobesTarget* microbe = op->microbes.at(0).Get();
    ASSERT_EQ(microbe->OnTargetClick.Count(), 1u);
    // The microbe sits under DeepMouth, not under the tool, so it outlives the operation. The
    // frame afterwards lets the destruction take effect.
    engine::Destroy(op->gameObject());
    Frame();
    EXPECT_EQ(microbe->OnTargetClick.Count(), 0u);
    microbe->OnTargetClick.Raise(microbe);  // once called into the destroyed operation
}

}  // namespace
