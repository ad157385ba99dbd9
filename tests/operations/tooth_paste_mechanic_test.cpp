/*
 * Runs the tooth paste tool over a small scene of spots and checks when a spot is taken, how its
 * blob grows and when the operation ends. Each test calls Make first, then places the working
 * point with Hold and steps a frame, since a spot is taken only as frames run. Taking and growing
 * are separate: the spot leaves the targets list at once, while its blob goes on growing with the
 * tube let go.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "operations/tooth_paste_mechanic.h"
#include "operations/tooth_paste_targets.h"
#include "spot_fixture.h"

namespace {

using operations::ToothPasteMechanic;
using operations::ToothPasteTargets;

struct Paste : testing_operations::SpotFixture {
    ToothPasteMechanic* op = nullptr;
    // Spots at (0, 0), (0.6, 0) and (3, 3); boxes 0.5 x 0.5. The blob template is a hidden sprite.
    void Make(const std::string& targets = "[62, 66, 70]") {
        // The tool starts inactive, so that its blobs are made from the template given below.
        std::string scene = ToolScene(Operation("ToothPasteMechanic", R"("deviations": [0.5, 0.5], "pasteParticleSystem": 80, "targets": )" + targets),
                                      Spots("ToothPasteTargets", {{0, 0}, {0.6f, 0}, {3, 3}}));
        // 15 is the length of the searched text, so the two must change together. The first match
        // has to be the tool, which is also root 0 below.
        scene.replace(scene.find(R"("name": "Tool",)"), 15, R"("name": "Tool", "active": false,)");
        roots = Build(scene);
        op = roots.at(0)->GetComponent<ToothPasteMechanic>();
        tool = op;
        auto blob = std::make_shared<engine::Template>();
        blob->file = "Blob.json";
        blob->object = std::make_shared<const engine::Json>(engine::Json::parse(R"({"name": "Blob", "active": false, "components": [{"type": "SpriteRenderer"}]})"));
        op->pasteTemplate = blob;
        op->OnMechanicProgress.Subscribe([progress = progress](float v) { progress->push_back(v); });
        Object("Spots")->SetActive(true);  // paste spots are shown by the scene
        roots.at(0)->SetActive(true);
        Frame();
    }
    ToothPasteTargets* S(int k) const { return Spot<ToothPasteTargets>(k); }
};

TEST_F(Paste, ASingleFrameTakesTheSpotAndItsBlobGrowsToFullAfterTheTubeIsLetGo) {
    Make();
    EXPECT_EQ(op->OperationType(), office::EToothOperation::ToothPasteMechanic);
    ASSERT_EQ(op->ToothPasteObjects().size(), 3u);
    engine::GameObject* blob = S(0)->toothPasteObject.Get();
    ASSERT_NE(blob, nullptr);
    EXPECT_FALSE(blob->activeSelf());
    EXPECT_EQ(blob->transform()->parent(), S(0)->transform());

    Hold({0, 0, 0});
    Frame();
    LetGo();
    EXPECT_EQ(op->targets.size(), 2u);
    EXPECT_TRUE(blob->activeSelf());
    // With the first spot taken, the end position moves on to the next one in the list, at x 0.6.
    EXPECT_FLOAT_EQ(op->EndPos().x, 0.6f);
    Seconds(0.6);
    EXPECT_GT(S(0)->ProgressOnTarget(), 0.3f);
    EXPECT_LT(S(0)->ProgressOnTarget(), 1);
    EXPECT_FLOAT_EQ(blob->transform()->localScale().x, S(0)->ProgressOnTarget());
    Seconds(0.8);  // full after some 1.3 s
    EXPECT_GE(S(0)->ProgressOnTarget(), 1);
}

TEST_F(Paste, TwoSpotsUnderTheTubeAreTakenInListOrderOneAFrame) {
    Make();
    // At x 0.3 the point is 0.3 from both spots, inside the 0.5 box of each, so only the list
    // order decides.
    Hold({0.3f, 0, 0});
    Frame();
    EXPECT_EQ(op->targets.size(), 2u);
    EXPECT_EQ(op->targets.front().Get(), S(1));
    Frame();
    EXPECT_EQ(op->targets.size(), 1u);
}

TEST_F(Paste, TheLastReportIsBeforeTheLastSpotIsTakenAndTheOperationEndsOnceASecondAfterItsBlobIsFull) {
    Make("[62, 70]");
    Hold({0, 0, 0});
    Frame();
    Hold({3, 3, 0});
    Frame();
    EXPECT_TRUE(op->targets.empty());
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 0.5f);  // (N - 1) / N, reported while one spot was untaken
    LetGo();
    Seconds(1.3);
    EXPECT_EQ(Ends(), 0);
    // 1.3 s and 1.1 s make 2.4 s since the tube was let go, just past the blob's growth of some
    // 1.3 s plus the one-second wait.
    Seconds(1.1);
    EXPECT_EQ(Ends(), 1);
    EXPECT_FLOAT_EQ(reports.back(), 0.5f);
    Seconds(2);
    EXPECT_EQ(Ends(), 1);
}

}  // namespace
