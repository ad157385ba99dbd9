// Tooth: the progress arc, the hint blink and the fang pictures.
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "office/dentist_game_manager.h"
#include "office/tooth.h"
#include "shell/player_data.h"

using namespace office;

namespace {

// A tooth with hint, outline and arc in an office whose driver seats the queued patient.
std::string ToothScene() {
    // The start values are chosen to make changes visible: the arc is grey so that turning white
    // shows, the hints are green at alpha 0, the fang hint is inactive, and the fang has no
    // picture.
    return R"([
      {"id": 3, "name": "Office", "components": [{"id": 4, "type": "DentistGameManager"}]},
      {"id": 10, "name": "Tooth", "components": [{"id": 11, "type": "Tooth", "fields": {
          "toothHintView": 21, "outlineStartViewObject": 30, "outlineFillSpriteObject": 40, "fang": 51,
          "yellowFangSprite": "office/fang_upper_yellow", "whiteFangSprite": "office/fang_upper",
          "toothView": 71, "yellowToothSprite": "office/tooth_upper_stained", "whiteToothSprite": "office/tooth_upper"}}],
       "children": [
        {"id": 70, "name": "View", "components": [{"id": 71, "type": "SpriteRenderer"}]},
        {"id": 20, "name": "Hint", "components": [{"id": 21, "type": "SpriteRenderer", "fields": {"color": [0, 1, 0, 0]}},
                                                  {"id": 22, "type": "ToothHint", "fields": {"fangHint": 61}}]},
        {"id": 30, "name": "Outline", "components": [{"id": 31, "type": "SpriteRenderer"}]},
        {"id": 40, "name": "Arc", "components": [{"id": 41, "type": "SpriteRenderer",
            "fields": {"color": [0.5, 0.5, 0.5, 1], "material": {"shader": "Sprites/RadialArc"}}}]},
        {"id": 50, "name": "Fang", "components": [{"id": 51, "type": "SpriteRenderer"}]},
        {"id": 60, "name": "FangHint", "active": false,
         "components": [{"id": 61, "type": "SpriteRenderer", "fields": {"color": [0, 1, 0, 0]}}]}]}])";
}

// Every test must call Make first, because tooth is null until the scene is built.
struct ToothTest : testing_core::EngineFixture {
    Tooth* tooth = nullptr;
    // The crocodile is the patient with fangs, the bear one without.
    void Make(bool fangs = false) {
        // The patient is queued before the scene is built, because the tooth's first pictures and
        // the fang hint depend on who is seated.
        shell::PlayerData::Instance()->indexesOfPlacesCharactersReception->SetValue(
            shell::IndexesOfPlaces{{fangs ? "crocodile" : "bear"}});
        Build(ToothScene());
        tooth = engine::GameObject::Find("Tooth")->GetComponent<Tooth>();
        Frame();  // start
        // A failed ASSERT in a helper only leaves the helper, so the calling test would still run
        // on.
        ASSERT_TRUE(errors.empty()) << errors.front();
    }
    engine::GameObject* Arc() const { return tooth->outlineFillSpriteObject.Get(); }
    engine::GameObject* Outline() const { return tooth->outlineStartViewObject.Get(); }
    float HintAlpha() const { return tooth->toothHintView->color.a; }
    float FangHintAlpha() const { return tooth->toothHint->fangHint->color.a; }
    // Frames here last 0.01 s. Adding 0.5 rounds to the nearest frame, since a product such as
    // 0.29 * 100 falls just below 29 and would be cut to 28.
    void Seconds(double s) { engine.RunFrames(static_cast<int>(s * 100 + 0.5), 0.01); }
};

TEST_F(ToothTest, CreationHidesOutlinesAndEmptiesTheArc) {
    Make();
    EXPECT_FALSE(Outline()->activeSelf());
    EXPECT_FALSE(Arc()->activeSelf());
    // An angle of 360 is an empty arc, so less angle means more progress.
    EXPECT_FLOAT_EQ(tooth->ArcAngle(), 360);
    // The arc takes the hint's green at full alpha, although the hint itself is authored with
    // alpha 0.
    EXPECT_EQ(tooth->outlineFillMaterial()->GetColor("_Color"), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(tooth->ToothTransform(), tooth->transform());
}

TEST_F(ToothTest, ProgressMapsToTheArcAngleAndCompletesNearOne) {
    Make();
    struct Case { float progress; float angle; bool completes; };
    // The angle is 360 * (1 - progress), so 0.89 leaves 39.6 degrees. At 0.95 the tooth already
    // counts as complete: the arc goes back to 360 instead of 18 and the outline is hidden.
    for (Case c : {Case{0, 360, false}, Case{0.5f, 180, false}, Case{0.89f, 39.6f, false}, Case{0.95f, 360, true},
                   Case{1, 360, true}}) {
        SCOPED_TRACE(c.progress);
        // Needed before each case, because completing hides the outline and progress is ignored
        // while the arc is hidden.
        tooth->SetToothProgressBarActive(true);
        tooth->SetProgress(c.progress);
        EXPECT_NEAR(tooth->ArcAngle(), c.angle, 1e-3);
        EXPECT_EQ(Outline()->activeSelf(), !c.completes);
    }
}

TEST_F(ToothTest, ProgressIsIgnoredWhileTheArcIsHidden) {
    Make();
    // A marker value that progress 1 would overwrite with 360, so finding it again proves that the
    // call did nothing.
    tooth->outlineFillMaterial()->SetFloat("_Arc2", 123);
    tooth->SetProgress(1);
    EXPECT_FLOAT_EQ(tooth->ArcAngle(), 123);
    EXPECT_FALSE(Arc()->activeSelf());
}

// Each half of the blink lasts BLINK_TOOTH_ANIMATION_DURATION (0.4 s): lit (green, alpha 0.5)
// near 0.4 s, dark near 0.8 s, lit again near 1.2 s. Samples stay clear of the half boundaries.
TEST_F(ToothTest, HintBlinksGreenAndDarkEveryBlinkDuration) {
    Make();
    tooth->HintTooth();
    EXPECT_TRUE(Outline()->activeSelf() && Arc()->activeSelf());
    Seconds(0.2);
    EXPECT_GT(HintAlpha(), 0.1f);
    Seconds(0.18);
    EXPECT_GT(HintAlpha(), 0.45f);
    // Now 0.78 s in, close to the end of the dark half. The next wait reaches 1.18 s, close to the
    // second lit peak.
    Seconds(0.4);
    EXPECT_LT(HintAlpha(), 0.05f);
    Seconds(0.4);
    EXPECT_GT(HintAlpha(), 0.45f);  // endless: lit again
    EXPECT_TRUE(tooth->_blinkRoutine.IsRunning());
}

TEST_F(ToothTest, HintingTwiceRestartsOneBlink) {
    Make();
    tooth->HintTooth();
    Seconds(0.4);
    tooth->HintTooth();
    Seconds(0.38);
    EXPECT_GT(HintAlpha(), 0.45f);  // the restarted blink is in its lit half, where the old one would be dark
    // The restarted blink is 0.78 s old and dark, while one left over from the first call would be
    // at 1.18 s and lit.
    Seconds(0.4);
    EXPECT_LT(HintAlpha(), 0.05f);
}

TEST_F(ToothTest, HintIsIgnoredOnAnInactiveTooth) {
    Make();
    // Switched off before the hint is asked for, so neither the blink nor the outline may start.
    tooth->gameObject()->SetActive(false);
    tooth->HintTooth();
    EXPECT_FALSE(tooth->_blinkRoutine.IsRunning());
    EXPECT_FALSE(Outline()->activeSelf());
}

TEST_F(ToothTest, DisableHintFadesOutAndShowsTheArcWhite) {
    Make();
    tooth->HintTooth();
    // The end of the first lit half, so the fade begins from about the highest alpha, 0.5.
    Seconds(0.4);
    tooth->DisableHint();
    EXPECT_FALSE(tooth->_blinkRoutine.IsRunning());
    EXPECT_TRUE(Arc()->activeSelf());
    EXPECT_EQ(tooth->outlineFillSpriteRenderer->color, engine::Color::White());
    Seconds(0.2);
    EXPECT_GT(HintAlpha(), 0.01f);  // fading over 0.4 s
    // 0.45 s after the hint was disabled, just past the end of the fade.
    Seconds(0.25);
    EXPECT_NEAR(HintAlpha(), 0, 1e-4);
    // A whole blink period of two halves, long enough for a surviving blink to light up again.
    Seconds(0.8);
    EXPECT_NEAR(HintAlpha(), 0, 1e-4);  // stays dark
}

// A newly created tooth gets its arc shown by this call, but once the progress bar has been
// switched off explicitly the same call leaves it hidden.
TEST_F(ToothTest, DisableHintWithoutBlinkOnlyShowsTheArc) {
    Make();
    tooth->DisableHint();
    EXPECT_TRUE(Arc()->activeSelf());
    EXPECT_FALSE(Outline()->activeSelf());
    tooth->SetToothProgressBarActive(false);
    tooth->DisableHint();
    EXPECT_FALSE(Arc()->activeSelf());
}

TEST_F(ToothTest, FangedPatientBlinksTheFangHintAndTurnsTheFangWhite) {
    Make(true);
    EXPECT_TRUE(tooth->toothHint->fangHint->gameObject()->activeSelf());
    EXPECT_EQ(engine::Resources::PathOf(tooth->Fang()->sprite.get()), "office/fang_upper_yellow");
    tooth->HintTooth();
    Seconds(0.38);
    EXPECT_GT(FangHintAlpha(), 0.45f);
    // With fangs the blink goes to the fang hint instead, and the tooth's own hint stays at its
    // authored alpha of 0.
    EXPECT_FLOAT_EQ(HintAlpha(), 0);
    // One call whitens both the fang and the tooth picture behind it.
    tooth->SetToothWhiteness(true);
    EXPECT_EQ(engine::Resources::PathOf(tooth->Fang()->sprite.get()), "office/fang_upper");
    EXPECT_EQ(engine::Resources::PathOf(tooth->toothView->sprite.get()), "office/tooth_upper");
}

TEST_F(ToothTest, APatientWithoutFangsStartsStainedAndTurnsWhiteLeavingTheFangAlone) {
    Make(false);
    EXPECT_FALSE(tooth->toothHint->fangHint->gameObject()->activeSelf());
    EXPECT_EQ(engine::Resources::PathOf(tooth->toothView->sprite.get()), "office/tooth_upper_stained");
    tooth->SetToothWhiteness(true);
    EXPECT_EQ(engine::Resources::PathOf(tooth->toothView->sprite.get()), "office/tooth_upper");
    // The scene gives the fang no picture, so a null sprite shows that neither creation nor
    // whitening touched it.
    EXPECT_EQ(tooth->Fang()->sprite, nullptr);
}

}  // namespace
