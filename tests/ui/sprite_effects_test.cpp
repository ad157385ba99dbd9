/*
 * Checks two sprite effects on objects built from JSON: a radial bar that writes progress as an
 * arc to its sprite's material, and a prick reaction that shrinks, overshoots and settles the
 * scale. In the prick tests Make has to come first, since it sets the pointers the other helpers
 * use. Tap and RunToEnd then step frames while X reads the scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/collider.h"
#include "engine/render/sprite_renderer.h"
#include "ui/pointer_fixture.h"
#include "ui/sprite_prick_animation.h"
#include "ui/sprite_radial_fill_progress_bar.h"

namespace {

using SpriteEffectsTest = testing_game::PointerFixture;

TEST_F(SpriteEffectsTest, RadialFillWritesTheEmptyArcInDegrees) {
    auto roots = Build(R"([{"id": 1, "name": "Ring", "components": [
        {"id": 2, "type": "SpriteRenderer", "fields": {"material": {"shader": "Sprites/RadialArc"}}},
        {"id": 3, "type": "SpriteRadialFillProgressBar", "fields": {"radialFillMaterial": 2}}]}])");
    auto* bar = roots[0]->GetComponent<ui::SpriteRadialFillProgressBar>();
    engine::Material& material = roots[0]->GetComponent<engine::SpriteRenderer>()->material();
    EXPECT_FLOAT_EQ(material.GetFloat("_Arc2", -1), 360.0f);  // empty from creation
    struct Case {
        float progress, arc;
    };
    // The arc is 360 * (1 - progress), so 0.25 leaves 270. Progress is not clamped: 1.5 gives -180
    // and -0.5 gives 540.
    for (Case c : {Case{0, 360}, Case{0.25f, 270}, Case{0.5f, 180}, Case{1, 0}, Case{1.5f, -180}, Case{-0.5f, 540}}) {
        bar->SetProgress(c.progress);
        EXPECT_FLOAT_EQ(material.GetFloat("_Arc2", -1), c.arc) << c.progress;
    }
    // The parameter name is read on each call, so a later rename redirects the write and leaves
    // the old parameter at the last case's 540.
    bar->fillParameterName = "_Other";
    bar->SetProgress(1);
    EXPECT_FLOAT_EQ(material.GetFloat("_Other", -1), 0.0f);
    EXPECT_FLOAT_EQ(material.GetFloat("_Arc2", -1), 540.0f);  // untouched
}

// A 1 x 1 sprite with a box collider at the origin, and the scale it shows each frame.
struct PrickTest : testing_game::PointerFixture {
    engine::GameObject* object = nullptr;
    ui::SpritePrickAnimation* prick = nullptr;

    // The fields text is spliced in as it is, so it must be a whole JSON object; "{}" keeps the
    // defaults.
    void Make(const char* fields) {
        object = Build(std::string(R"([{"name": "Microbe", "components": [{"type": "BoxCollider"},
            {"type": "SpritePrickAnimation", "fields": )") + fields + "}]}]")[0];
        prick = object->GetComponent<ui::SpritePrickAnimation>();
        Frame();
    }
    float X() const { return object->transform()->localScale().x; }
    // The frame between press and release handles the press, so the reaction is already one step
    // in when this returns.
    void Tap() {
        pointer->Press(ScreenOf({0, 0, 0}));
        Frame();
        pointer->Release();
    }
    // Frames until the routine ends, with the smallest and largest scale seen.
    int RunToEnd(float& low, float& high) {
        low = high = X();
        int frames = 0;
        // The cap of 600 frames, ten seconds at 60 per second, keeps a routine that never ends
        // from hanging the test.
        while (prick->prickAnimationRoutine.IsRunning() && frames < 600) {
            Frame();
            ++frames;
            low = std::min(low, X());
            high = std::max(high, X());
        }
        return frames;
    }
};

TEST_F(PrickTest, PressShrinksOvershootsAndSettles) {
    Make("{}");
    Tap();
    // The press frame ran the first step once: about 85 % of the way to 0.8.
    EXPECT_NEAR(X(), 1 - 0.2f * (0.02f + (1 / 60.0f) / 0.02f), 1e-4);
    float low, high;
    int frames = RunToEnd(low, high);
    EXPECT_NEAR(low, 0.8f, 1e-4);
    EXPECT_NEAR(high, 1.1f, 1e-4);
    EXPECT_FLOAT_EQ(X(), 1.0f);
    // One term per stage, 61 frames in all, with 57 to 65 accepted.
    EXPECT_NEAR(frames, 9 + 26 + 26, 4);
}

TEST_F(PrickTest, ScalesFollowStartScaleAndCodeTriggerIgnoresPresses) {
    Make(R"({"startScale": 2, "minScale": 0.1, "maxScale": 5, "_isTriggerFromCode": true})");
    // The limits given in the fields are overwritten from startScale: 2 * 0.8 = 1.6 and 2 * 1.1 =
    // 2.2.
    EXPECT_FLOAT_EQ(prick->minScale, 1.6f);
    EXPECT_FLOAT_EQ(prick->maxScale, 2.2f);
    object->transform()->SetLocalScale({2, 2, 2});
    Tap();
    Frame(5);
    EXPECT_FALSE(prick->prickAnimationRoutine.IsRunning());
    EXPECT_FLOAT_EQ(X(), 2.0f);

    prick->PlayPrickAnimationAndEffect();
    float low, high;
    RunToEnd(low, high);
    EXPECT_NEAR(low, 1.6f, 1e-4);
    EXPECT_NEAR(high, 2.2f, 1e-4);
    EXPECT_FLOAT_EQ(X(), 2.0f);
}

TEST_F(PrickTest, DeactivatingDuringTheReactionLeavesStartScaleAndTheColliderOn) {
    Make(R"({"startScale": 1.5})");
    object->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    prick->PlayPrickAnimationAndEffect();
    Frame(12);
    // Without a scale already off 1.5, the reset check below would prove nothing.
    ASSERT_NE(X(), 1.5f);
    // Switched off by hand, so that only the deactivation can have turned it back on.
    object->GetComponent<engine::BoxCollider>()->SetEnabled(false);
    object->SetActive(false);
    EXPECT_FALSE(prick->prickAnimationRoutine.IsRunning());
    EXPECT_EQ(object->transform()->localScale(), (engine::Vec3{1.5f, 1.5f, 1.5f}));
    EXPECT_TRUE(object->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(PrickTest, APressDuringTheReactionRestartsItFromTheCurrentScale) {
    Make("{}");
    Tap();
    Frame(20);  // past the smallest scale, growing
    float before = X();
    ASSERT_GT(before, 0.8f);
    Tap();
    // Shrinking again from where it was.
    EXPECT_LT(X(), before);
    EXPECT_GT(X(), 0.8f);
    float low, high;
    // The restarted reaction still settles on 1, not on the scale at which it was interrupted.
    RunToEnd(low, high);
    EXPECT_FLOAT_EQ(X(), 1.0f);
}

}  // namespace
