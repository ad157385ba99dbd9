/*
 * Runs the spray operation frame by frame in a small office, once as a spray that fades two clouds
 * and once as the antiseptic that shrinks a pus spot. Each test first calls Make, which builds the
 * scene, subscribes to progress and starts the operation; the test then places the tool without a
 * finger and steps time. Results are read from the tool, the target, the haptics, and the progress
 * list and journal of the base fixture.
 */
#include "operations/remove_bad_smell_mechanic.h"

#include <gtest/gtest.h>

#include "office_tool_fixture.h"

namespace {

// The spray and a smell at (1, 1) with two clouds; as the antiseptic of the pus treatment the
// smell is a pulsing pus spot that shrinks instead.
struct BadSmell : testing_operations::OfficeToolFixture {
    operations::RemoveBadSmellMechanic* op = nullptr;
    operations::BadSmellTarget* smell = nullptr;
    engine::GameObject* spray = nullptr;

    void Make(bool antiseptic) {
        // Spliced into the smell's own component list, so PusTarget shares an object with
        // BadSmellTarget. The sprite it pulses (68) sits on the child Blob, which is built in both
        // modes.
        const std::string pus = antiseptic ? R"(, {"id": 66, "type": "PusTarget", "fields": {
            "pusSprite": 68, "targetScaleOffset": 0.2, "pulsatingSpeed": 0.25, "targetPusColor": "#C9E36B"}})" : "";
        auto roots = BuildTool(R"({"id": 3, "type": "RemoveBadSmellMechanic", "fields": {)" + BaseFields() +
                                   R"(, "deviations": [0.3, 0.3], "target": 61, "sprayAnimation": 70,
                                     "targetOffset": [0, -1, 0], "onEndMechanic": )" + Mark("end") + "}}",
                               R"(, {"id": 60, "name": "Smell", "transform": {"position": [1, 1, 0]}, "components": [
                                     {"id": 61, "type": "BadSmellTarget", "fields": {"effectSpriteRenderers": [62, 63],
                                        "isMiniGameTool": )" + std::string(antiseptic ? "true" : "false") + R"(}},
                                     {"id": 62, "type": "SpriteRenderer"}, {"id": 63, "type": "SpriteRenderer"})" + pus + R"(],
                                    "children": [{"id": 67, "name": "Blob", "components": [{"id": 68, "type": "SpriteRenderer"}]}]},
                                   {"id": 70, "name": "Spray", "active": false})");
        op = roots.at(0)->GetComponent<operations::RemoveBadSmellMechanic>();
        smell = roots.at(1)->GetComponent<operations::BadSmellTarget>();
        spray = roots.at(2);
        // Subscribed before the start, so that a report made during StartMechanic would be caught
        // too.
        Follow(op);
        op->StartMechanic();
        Frame();
    }
};

TEST_F(BadSmell, OneFrameAtTheSmellStartsTheWholeSprayWhichReleasesDoNotStop) {
    Make(false);
    EXPECT_FLOAT_EQ(op->EndPos().x, 1);
    // 0.5 off in x, beyond the tolerance of 0.3, so even three frames start nothing. The next
    // point is 0.2 off on each axis, and one frame there is enough.
    HoldTipAt(op, {1.5f, 1, 0});
    Frame(3);
    EXPECT_FALSE(op->IsMechanicInprogress());
    EXPECT_FALSE(spray->activeSelf());

    HoldTipAt(op, {1.2f, 1.2f, 0});
    Frame();
    EXPECT_TRUE(op->IsMechanicInprogress());
    EXPECT_FALSE(op->isMovingEnabled);
    EXPECT_TRUE(spray->activeSelf());
    HoldTipAt(op, {-3, -3, 0});  // moved away and let go: ignored
    op->OnRelease({});
    EXPECT_TRUE(op->IsToolPicked());
    Seconds(0.5);
    // The graphic glided three quarters of the way to the target's point (1, 0).
    const engine::Vec3 graphic = op->graphicObject->transform()->position();
    EXPECT_GT(graphic.x, -1.5f);
    const float cloud = smell->effectSpriteRenderers[0]->color.a;
    EXPECT_NEAR(cloud, 1 - 31.0f / 120, 0.02f);  // fading at 1 per 2 s
    EXPECT_EQ(smell->effectSpriteRenderers[1]->color, (engine::Color{1, 1, 1, cloud}));

    Seconds(1.35);  // 1.8 s of spraying in all
    EXPECT_FALSE(op->gameObject()->activeSelf());
    EXPECT_FALSE(op->graphicObject->activeSelf());
    // About 1.87 s have passed since the spray began. Fading at 1 per 2 s would leave roughly
    // 0.07, so an exact 0 means the end clears what remains.
    EXPECT_FLOAT_EQ(smell->effectSpriteRenderers[0]->color.a, 0);
    EXPECT_NE(std::find(reports.begin(), reports.end(), 1.0f), reports.end());
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    Seconds(1.05);
    EXPECT_EQ(Marks("end"), 1);
}

TEST_F(BadSmell, AsTheAntisepticItShrinksThePulsingPusSpotThenStopsAndHidesIt) {
    Make(true);
    auto* pus = smell->gameObject()->GetComponent<operations::PusTarget>();
    ASSERT_EQ(op->PusSpot(), pus);
    engine::Transform* blob = pus->pusSprite->transform();
    // A swing lasts 0.25 s each way: 0.2 s is still on the way up, and 0.45 s in all is on the way
    // back to 1.
    Seconds(0.2);  // the blob swells towards 1.2 and the pus colour, then shrinks back
    EXPECT_GT(blob->localScale().x, 1.1f);
    EXPECT_LT(pus->pusSprite->color.r, 0.9f);
    Seconds(0.25);
    EXPECT_LT(blob->localScale().x, 1.1f);

    HoldTipAt(op, {1, 1, 0});
    Seconds(1);
    const float q = smell->transform()->localScale().x;
    // Shrinking at 1 per 2 s leaves half the size after 1 s. By 1.85 s the spray has ended and the
    // scale is set to exactly 0.
    EXPECT_NEAR(q, 0.5f, 0.05f);
    EXPECT_EQ(smell->transform()->localScale(), (engine::Vec3{q, q, q}));
    Seconds(0.85);
    EXPECT_FALSE(pus->isTargetActive);
    EXPECT_FALSE(smell->gameObject()->activeSelf());
    EXPECT_EQ(smell->transform()->localScale(), (engine::Vec3{0, 0, 0}));
}

}  // namespace
