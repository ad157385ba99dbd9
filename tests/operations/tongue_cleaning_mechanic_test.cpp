#include <gtest/gtest.h>

#include "operations/tongue_cleaning_mechanic.h"
#include "operations/tongue_cleaning_target.h"
#include "shell/accessibility.h"
#include "spot_fixture.h"
#include "shell/run_for.h"

namespace {

using operations::TongueCleaningMechanic;
using operations::TongueCleaningTarget;

// The tongue at (0, 0), its coating pink; the box is 1 x 0.5 and a rub must move 0.05 a frame.
std::string TongueJson() {
    return R"(, {"id": 70, "name": "Tongue", "components": [
        {"id": 71, "type": "TongueCleaningTarget", "fields": {"targetSpriteRenderer": 72, "hintColor": "#00FF00"}},
        {"id": 72, "type": "SpriteRenderer", "fields": {"color": "#FF8080"}}]},
      {"id": 80, "name": "Particles", "components": [{"id": 81, "type": "ParticleSystem", "fields": {"playOnAwake": false}}]},
      {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

struct Tongue : testing_operations::SpotFixture {
    TongueCleaningMechanic* op = nullptr;
    TongueCleaningTarget* tongue = nullptr;
    Tongue() {
        op = Make<TongueCleaningMechanic>(
            Operation("TongueCleaningMechanic", R"("deviations": [1, 0.5], "minScratchingDistance": 0.05, "workingEffect": 81, "tongueCleaningTarget": 71)"),
            TongueJson());
        tongue = Object("Tongue")->GetComponent<TongueCleaningTarget>();
    }
    float Alpha() const { return tongue->targetSpriteRenderer->color.a; }
    // Rubs to and fro on the tongue, `step` a frame.
    void Rub(int frames, float step) {
        for (int i = 0; i < frames; ++i) {
            Hold({(i % 2) ? step / 2 : -step / 2, 0, 0});
            Frame();
        }
    }
};

TEST_F(Tongue, HoldingStillOrRubbingSlowlyNeverCountsAndTheCoatingPulsesMeanwhile) {
    EXPECT_EQ(op->OperationType(), office::EToothOperation::TongueCleaningMechanic);
    EXPECT_FLOAT_EQ(op->EndPos().x, 0);
    Hold({0, 0, 0});
    Frame();  // the move from the tool's rest onto the tongue is one rubbing frame
    const float alpha = op->ColorAlpha();
    Frame(30);
    EXPECT_FLOAT_EQ(op->ColorAlpha(), alpha);
    EXPECT_TRUE(tongue->IsPulsing());
    EXPECT_GT(tongue->targetSpriteRenderer->color.g, 0.6f);  // on its way to the hint colour
    const std::size_t reported = reports.size();
    Rub(60, 0.04f);
    EXPECT_FLOAT_EQ(op->ColorAlpha(), alpha);
    EXPECT_EQ(reports.size(), reported);
}

TEST_F(Tongue, WithSteadyHandsAToolHeldStillScrapesAtTheRubbingRate) {
    shell_test::RunFor run({.steadyHands = true});
    Hold({0, 0, 0});
    Frame();
    const float alpha = op->ColorAlpha();
    Frame(30);  // half a second of a one-second scrape
    EXPECT_NEAR(op->ColorAlpha(), alpha - 0.5f, 1e-3f);
}

TEST_F(Tongue, RubbingFadesTheCoatingAndAtATenthTheTongueToolAndOperationGo) {
    Rub(2, 0.2f);  // the first frame moves from where the tool rested
    EXPECT_FALSE(tongue->IsPulsing());
    EXPECT_EQ(tongue->targetSpriteRenderer->color.r, 1);  // back to the coating's own colour
    Rub(30, 0.2f);
    EXPECT_NEAR(op->ColorAlpha(), 1 - 31.0f / 60, 0.02f);
    EXPECT_NEAR(Alpha(), op->ColorAlpha(), 1e-4f);
    EXPECT_NEAR(reports.back(), 1 - op->ColorAlpha(), 1e-4f);
    EXPECT_TRUE(Particles()->isEmitting());

    Hold({3, 3, 0});  // off the tongue: the pulse comes back from the faded colour
    Frame(2);
    EXPECT_TRUE(tongue->IsPulsing());
    EXPECT_NEAR(tongue->HintStartColor().a, op->ColorAlpha(), 1e-4f);

    Rub(40, 0.2f);
    EXPECT_FALSE(tongue->gameObject()->activeSelf());
    EXPECT_FALSE(op->gameObject()->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    Seconds(1.05);
    EXPECT_EQ(Ends(), 1);
}

TEST_F(Tongue, AStopSoonAfterThePreviousOneLetsTheEffectRunOnForHalfASecond) {
    engine::ParticleSystem* effect = Particles();
    op->SetupWorkingEffect(true);
    Frame(60);
    op->SetupWorkingEffect(false);  // the first stop in a long while: at once
    EXPECT_FALSE(effect->isEmitting());
    op->SetupWorkingEffect(true);
    Frame(12);
    op->SetupWorkingEffect(false);  // 0.2 s after the previous stop: runs on
    EXPECT_TRUE(effect->isEmitting());
    Frame(16);
    op->SetupWorkingEffect(false);
    EXPECT_TRUE(effect->isEmitting());
    Frame(4);
    op->SetupWorkingEffect(false);  // more than 0.5 s after the previous stop
    EXPECT_FALSE(effect->isEmitting());
}

}  // namespace
