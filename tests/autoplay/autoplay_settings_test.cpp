/*
 * Loads the "Autoplay" settings resource and checks how its values relate, not their exact
 * numbers, so retuning passes while those relations hold.
 */
#include <gtest/gtest.h>

#include "autoplay/autoplay_settings.h"
#include "engine/core/core_fixture.h"
#include "engine/core/resources.h"

namespace {

using AutoplayData = testing_core::EngineFixture;

TEST_F(AutoplayData, TheShippedTuningLoadsWithoutProblemsAndKeepsTheFingerAndTheLimitsSensible) {
    auto loaded = engine::Resources::Load<autoplay::AutoplaySettings>("Autoplay");
    ASSERT_TRUE(loaded);
    // The message is evaluated only on failure, when errors has a front element.
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_GT(loaded->minFingerSpeed, 0);
    EXPECT_GE(loaded->maxFingerSpeed, loaded->minFingerSpeed);
    EXPECT_GT(loaded->tapSeconds, 0);
    EXPECT_GT(loaded->levelTimeLimitSeconds, loaded->retrySeconds);
}

}  // namespace
