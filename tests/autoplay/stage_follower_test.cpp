#include <gtest/gtest.h>

#include "autoplay/hold_targets_strategy.h"
#include "autoplay/staged_treatment_strategy.h"
#include "grip_fixture.h"

namespace testing_autoplay {
namespace {

using engine::Vec3;

// A treatment of three stages, each a tool of its own with one spot: a search that gives way
// without ending (its last spot done, it stays running), a second stage of the same kind, and a
// syringe, listed as the search's later stages. The later two start together once the search is
// done.
struct FollowingStages : GripWorld {
    std::vector<office::ToothOperation*> stages;
    std::vector<std::size_t> made;  // indexes the factory was asked for
    autoplay::StagedTreatmentStrategy treatment{[this](const office::ToothOperation&, std::size_t index) {
        made.push_back(index);
        return std::make_unique<autoplay::HoldTargetsStrategy>();
    }};

    FollowingStages() {
        AddStage({0, 1, 0}, -5, true, R"(, "kind": 16, "endsItself": false)");
        AddStage({2, 2, 0}, -2, false, R"(, "kind": 16)");
        AddStage({-1, 2, 0}, 1, false, R"(, "kind": 17)");
        Stage(0).laterStages = {stages[1], stages[2]};
        Frame();
    }
    void AddStage(Vec3 spot, float toolX, bool active, const std::string& fields) {
        std::string json = GripScene({spot}, fields);
        const std::string home = R"("position": [-5, -3, 0]})";
        json.replace(json.find(home), home.size(), fmt::format(R"("position": [{}, -3, 0]}})", toolX));
        if (!active) json.replace(json.find(R"("name": "Tool",)"), 15, R"("name": "Tool", "active": false,)");
        stages.push_back(Build(json).at(0)->GetComponent<GripOperation>());
    }
    GripOperation& Stage(std::size_t i) { return static_cast<GripOperation&>(*stages[i]); }
};

TEST_F(FollowingStages, EachStageIsPlayedInListOrderWithItsOwnStrategyAndTheFingerLiftsBetweenThem) {
    std::vector<std::string> order, reports;
    bool laterStarted = false;
    const bool done = Run(1200, [&] {
        for (std::size_t i = 0; i < stages.size(); ++i)
            if (!Stage(i).done.empty() && std::find(order.begin(), order.end(), std::to_string(i)) == order.end())
                order.push_back(std::to_string(i));
        if (!laterStarted && !Stage(0).done.empty()) {
            laterStarted = true;
            stages[1]->StartMechanic();
            stages[2]->StartMechanic();
        }
        treatment.Play(*stages[0], context);
        const std::string report = treatment.Doing();
        const std::string stage = report.substr(0, report.find(':'));  // "stage 2 (Kind)"
        if (reports.empty() || reports.back() != stage) reports.push_back(stage);
    }, [&] { return stages[2]->IsFinished() && !pointer->IsPressed(); });
    ASSERT_TRUE(done) << treatment.Doing();
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(made, (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(stages[0]->IsFinished());  // the search gave way without ending
    EXPECT_EQ(reports, (std::vector<std::string>{"stage 1 (RemovePusMechanic)", "stage 2 (RemovePusMechanic)",
                                                 "stage 3 (SyringeMechanic)", "waiting for a stage with something to play to run"}));
}

}  // namespace
}  // namespace testing_autoplay
