/*
 * Sets the engine log quiet, then runs every linked gtest test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetQuiet(true);
    return RUN_ALL_TESTS();
}
