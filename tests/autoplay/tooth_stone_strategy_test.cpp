#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../office/tool_fixture.h"
#include "autoplay/operation_strategy.h"
#include "engine/services/haptics.h"
#include "operations/tooth_stone_mechanic.h"

namespace {

using engine::Vec2;
using engine::Vec3;
using office::EToothOperation;

// Spots "S0".."Sn" at the given world points, each with its working box of 0.3 x 0.3.
std::string Scene(const std::vector<Vec3>& spots) {
    std::string children, ids;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        const int id = 100 + 10 * static_cast<int>(i);
        children += (i ? ", " : "") + fmt::format(R"({{"id": {0}, "name": "S{3}", "transform": {{"position": [{1}, {2}, 0]}},
            "components": [{{"id": {4}, "type": "ToothStoneTarget", "fields": {{"currentObjectTransform": {0}, "targetSpriteRenderer": {5}}}}},
                           {{"id": {5}, "type": "SpriteRenderer"}}]}})",
                                                  id, spots[i].x, spots[i].y, i, id + 1, id + 2);
        ids += (i ? ", " : "") + std::to_string(id + 1);
    }
    const std::string stone = R"({"id": 3, "type": "ToothStoneMechanic", "fields": {)" +
                              testing_office::ToolFixture::BaseFields() + R"(, "deviations": [0.3, 0.3], "targets": [)" +
                              ids + "]}}";
    return testing_office::ToolFixture::ToolScene(stone, R"(, {"id": 60, "name": "Spots", "children": [)" + children + "]}");
}

struct ToothStonePlay : testing_office::ToolFixture {
    engine::Haptics haptics;
    engine::ServiceEntry<engine::Haptics> providedHaptics;
    autoplay::AutoplaySettings settings;
    autoplay::Hand hand{pointer, {settings.maxFingerSpeed, settings.minFingerSpeed, settings.approachRate,
                                  settings.arrivalPixels, settings.tapSeconds}};
    std::vector<std::string> moments;
    autoplay::PlayContext context{hand, settings, 1.0 / 60.0, [this](const std::string& m) { moments.push_back(m); }};
    std::unique_ptr<autoplay::OperationStrategy> strategy = autoplay::MakeStrategy(EToothOperation::ToothStoneMechanic);
    operations::ToothStoneMechanic* op = nullptr;
    std::vector<engine::GameObject*> roots;
    // Where the pointer was seen, frame by frame, while down.
    std::vector<Vec2> path;

    ToothStonePlay() { providedHaptics.Provide(haptics); }

    void Make(const std::vector<Vec3>& spots) {
        roots = Build(Scene(spots));
        op = roots.at(0)->GetComponent<operations::ToothStoneMechanic>();
        Frame();
    }
    // One frame of the player after one frame of the game, as the built-in player runs.
    void Play(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            if (engine::PointerInput::Get().held()) path.push_back(engine::PointerInput::Get().position());
            strategy->Play(*op, context);
            hand.Update(context.dt, 1080);
        }
    }
    // Plays until the operation is finished and the finger is up, at most `seconds`.
    bool PlayToTheEnd(double seconds) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Play(1);
            if (op->IsFinished() && !pointer->IsPressed()) return true;
        }
        return false;
    }
};

TEST_F(ToothStonePlay, TheStrategyIsRegisteredForItsKindAndCannotBeReplaced) {
    ASSERT_TRUE(strategy);
    EXPECT_FALSE(autoplay::RegisterStrategy(EToothOperation::ToothStoneMechanic, [] { return nullptr; }));
    EXPECT_TRUE(autoplay::MakeStrategy(EToothOperation::ToothStoneMechanic));
}

TEST_F(ToothStonePlay, TheFingerTakesTheToolCleansEverySpotSmoothlyAndLetsGo) {
    Make({{0, 0, 0}, {2, 1, 0}, {-2, 2, 0}});
    ASSERT_TRUE(PlayToTheEnd(10));
    EXPECT_TRUE(op->targets.empty());
    EXPECT_TRUE(op->TargetPositions().empty());
    // The finger went down on the tool...
    ASSERT_FALSE(path.empty());
    EXPECT_LT(Vec2::Distance(path.front(), Screen({-5, -3, 0})), 1.0f);
    // ...and slid from there: no frame jumps further than the finger's top speed.
    const float fastest = settings.maxFingerSpeed * 1080 / 60.0f + 1e-3f;
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LE(Vec2::Distance(path[i - 1], path[i]), fastest) << i;
    EXPECT_EQ(moments, std::vector<std::string>{"tool_at_work"});
    EXPECT_EQ(strategy->Doing(), "waiting for the operation to end");
}

TEST_F(ToothStonePlay, ASpotTheToolLocksOnOnTheWayIsCleanedBeforeTheNext) {
    // The first spot is far right; a second one lies on the straight way there, on the same
    // height, so the tool locks on it while passing and stays locked while over the first.
    Make({{4, 0, 0}, {0, 0, 0}});
    for (int frame = 0; frame < 120 && !(op->IsToolPicked() && !op->IsMovingToFinger()); ++frame) Play(1);
    ASSERT_TRUE(op->IsToolPicked());  // in hand, about to set off
    const Vec3 point = op->WorkingPoint();
    op->targets[0]->transform()->SetPosition({4, point.y, 0});
    op->targets[1]->transform()->SetPosition({(point.x + 4) / 2, point.y, 0});
    EXPECT_TRUE(PlayToTheEnd(10)) << strategy->Doing();
}

TEST_F(ToothStonePlay, TheFingerWaitsUntilTheOperationRunsAndItsToolIsAtRest) {
    Make({{0, 0, 0}});
    op->ChangeState(office::OperationStep::Stop);
    Play(60);
    EXPECT_TRUE(path.empty());
    EXPECT_NE(strategy->Doing().find("waiting for the tool"), std::string::npos) << strategy->Doing();

    op->ChangeState(office::OperationStep::Activate);
    op->transform()->SetLocalPosition({-4, -3, 0});
    op->ReturnToStartPos();  // the tool slides home: not yet
    Play(10);
    EXPECT_TRUE(path.empty());
    EXPECT_TRUE(PlayToTheEnd(10)) << strategy->Doing();
}

}  // namespace
