/*
 * Checks that a bar's particle effect is placed between two end points according to progress and
 * is shown only beyond a small threshold.
 */
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/core/transform.h"
#include "ui/ui_progress_bar_particle.h"

namespace {

// A bar from (-4, 2) to (6, 2) with its particle effect.
const char* kProgressBar = R"([
  {"id": 1, "name": "Start", "transform": {"position": [-4, 2, 0]}},
  {"id": 2, "name": "End", "transform": {"position": [6, 2, 0]}},
  {"id": 3, "name": "Particles", "transform": {"type": "RectTransform"}},
  {"id": 4, "name": "Bar", "components": [{"id": 5, "type": "UIProgressBarParticle",
    "fields": {"particlesRect": 3, "startPoint": 1, "endPoint": 2}}]}])";

struct ProgressBarParticle : testing_core::EngineFixture {
    std::vector<engine::GameObject*> roots = Build(kProgressBar);
    engine::GameObject* particles = roots.at(2);
    ui::UIProgressBarParticle* bar = roots.at(3)->GetComponent<ui::UIProgressBarParticle>();
};

TEST_F(ProgressBarParticle, HiddenAtCreation) { EXPECT_FALSE(particles->activeSelf()); }

TEST_F(ProgressBarParticle, ShowsPastOneHundredthAndPlacesAlongTheClampedBar) {
    struct Case {
        float progress;
        bool shown;
        float x;
    };
    // The x position is -4 + 10 * progress, with progress clamped to 0..1: 0.5 gives 1, 1.5 stops
    // at 6 and -1 at -4. Exactly 0.01 is still hidden, and the effect is moved even while hidden.
    const Case cases[] = {{0.5f, true, 1}, {0.005f, false, -3.95f}, {0.01f, false, -3.9f},
                          {1.5f, true, 6}, {0.02f, true, -3.8f},    {-1, false, -4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        bar->SetProgress(c.progress);
        EXPECT_EQ(particles->activeSelf(), c.shown);
        EXPECT_NEAR(particles->transform()->position().x, c.x, 1e-4);
        EXPECT_NEAR(particles->transform()->position().y, 2, 1e-4);
        // The bar remembers the progress as passed in, so 1.5 stays 1.5 although the position was
        // clamped.
        EXPECT_FLOAT_EQ(bar->previousProgress, c.progress);
    }
}

}  // namespace
