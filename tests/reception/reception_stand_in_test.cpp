#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reception/reception_stand_in.h"

namespace {

using reception::ReceptionStandIn;

TEST(ReceptionStandIn, EveryCompletedLevelBringsTheNextPatientToTheFrontOfTheSavedQueue) {
    const std::vector<std::string> characters{"bear", "lion", "croc"};
    const struct {
        int playedGames;
        std::vector<std::string> queue;  // back to front: the last one is treated
    } cases[] = {
        {1, {"lion", "croc", "bear"}},
        {2, {"croc", "bear", "lion"}},
        {3, {"bear", "lion", "croc"}},
        {4, {"lion", "croc", "bear"}},
        {0, {"bear", "lion", "croc"}},  // a count below the first start still names someone
    };
    for (const auto& c : cases) EXPECT_EQ(ReceptionStandIn::QueueForVisit(characters, c.playedGames), c.queue) << c.playedGames;
    EXPECT_TRUE(ReceptionStandIn::QueueForVisit({}, 3).empty());
}

}  // namespace
