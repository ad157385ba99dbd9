/*
 * Checks that a channel fills only during contact between the tool's tip and a target area, and
 * that fill, blinking, progress reports and the end event follow from it. The fixture builds both
 * objects from JSON, starts the mechanic and runs one frame before each test. Tests then hold the
 * tip at a point or press the tool, step time and read the scales, colours and records.
 */
#include "operations/xray_showel_mechanic.h"

#include <gtest/gtest.h>

#include "engine/tween/tweening.h"
#include "office_tool_fixture.h"

namespace {

// The shovel and a channel whose target area is at (1, 1); the channel blinks in 0.25 s halves.
struct XrayShowel : testing_operations::OfficeToolFixture {
    operations::XrayShowelMechanic* op = nullptr;
    operations::XRayShowelTarget* channel = nullptr;
    engine::SpriteRenderer* unfilled = nullptr;

    XrayShowel() {
        auto roots = BuildTool(R"({"id": 3, "type": "XrayShowelMechanic", "fields": {)" + BaseFields() +
                                   R"(, "deviations": [0.3, 0.3], "target": 62, "notFilledChannel": 66,
                                     "hintNotFilledChannelColor": "#00FF00", "onEndMechanic": )" + Mark("end") + "}}",
                               R"(, {"id": 60, "name": "Channel", "children": [
                                     {"id": 61, "name": "Fill", "components": [{"id": 62, "type": "XRayShowelTarget", "fields": {
                                        "targetArea": 63, "toothChannel": 65, "targetColor": "#FF0000", "speed": 0.25}}]},
                                     {"id": 63, "name": "Area", "transform": {"position": [1, 1, 0]}},
                                     {"id": 64, "name": "Outline", "components": [{"id": 65, "type": "SpriteRenderer"}]},
                                     {"id": 67, "name": "Unfilled", "components": [{"id": 66, "type": "SpriteRenderer"}]}]})");
        op = roots.at(0)->GetComponent<operations::XrayShowelMechanic>();
        // The channel component sits on the Fill child, so its own transform is the one that gets
        // scaled, apart from the area that is touched.
        channel = roots.at(1)->transform()->Find("Fill")->gameObject()->GetComponent<operations::XRayShowelTarget>();
        unfilled = roots.at(1)->transform()->Find("Unfilled")->gameObject()->GetComponent<engine::SpriteRenderer>();
        Follow(op);
        op->StartMechanic();
        Frame();
    }
    float FillY() const { return channel->transform()->localScale().y; }
};

TEST_F(XrayShowel, TheChannelFillsWhileTheTipIsOnTheAreaAndKeepsItsFillBetweenContacts) {
    EXPECT_FLOAT_EQ(FillY(), 0);
    EXPECT_FLOAT_EQ(op->EndPos().x, 1);
    HoldTipAt(op, {1.1f, 0.9f, 0});
    Seconds(1.5);
    // Progress grows by a third per second here, so 1.5 s of contact gives 0.5 and a height of 9 *
    // 0.5 = 4.5.
    EXPECT_NEAR(channel->ProgressOnTarget(), 0.5f, 0.01f);
    EXPECT_NEAR(FillY(), 4.5f, 0.1f);
    EXPECT_FLOAT_EQ(channel->transform()->localScale().x, 10);

    // Off the area: no progress, and the channel blinks without pause.
    HoldTipAt(op, {2, 2, 0});
    Frame();
    EXPECT_TRUE(channel->IsBlinking());
    Seconds(1);
    EXPECT_TRUE(channel->IsBlinking());
    EXPECT_NEAR(channel->ProgressOnTarget(), 0.5f, 0.01f);

    // Back on it: done on the frame the progress reaches 0.9, 2.7 s of contact in all.
    HoldTipAt(op, {1, 1, 0});
    int frames = 0;
    // The tool's object going inactive marks completion; the cap of 120 frames, two seconds, keeps
    // a fill that never completes from hanging the test.
    while (op->gameObject()->activeSelf() && frames < 120) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 72, 1);  // 1.2 s more
    // In proportion, progress 0.9 would give a height of 8.1; the finished channel must stand at
    // the full 9.
    EXPECT_FLOAT_EQ(FillY(), 9);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_FLOAT_EQ(reports[reports.size() - 2], 1);  // then 0 as the tool's object goes away
    EXPECT_EQ(haptics.Played(), std::vector<engine::HapticType>{engine::HapticType::Success});
    // The end event trails completion by about a second, so it is absent at 0.9 s and present at
    // 1.05 s.
    Seconds(0.9);
    EXPECT_EQ(Marks("end"), 0);
    Seconds(0.15);
    EXPECT_EQ(Marks("end"), 1);
}

TEST_F(XrayShowel, TheUnfilledPartBlinksOnAPressOnlyWhileTheChannelDoesNot) {
    PressAt(op->transform()->position());
    Seconds(1);
    EXPECT_LT(unfilled->color.r, 0.9f);  // towards green
    Release();

    // The blink from the first press must be stopped before the colour is reset, or it would go on
    // tinting the renderer and spoil the check for white.
    engine::KillTweensOf(unfilled);
    unfilled->SetColor(engine::Color::White());
    channel->Hint();
    PressAt(op->transform()->position());
    Seconds(0.2);
    EXPECT_EQ(unfilled->color, engine::Color::White());
}

TEST_F(XrayShowel, TheAppearAnimationSlidesTheGraphicInFromBelow) {
    engine::Transform* graphic = op->graphicObject->transform();
    const engine::Vec3 rest = graphic->localPosition();
    op->PlayAppearAnimation();
    // No frame has run yet, so the call itself must put the graphic at its start, 10 below.
    EXPECT_EQ(graphic->localPosition(), (engine::Vec3{0, -10, 0}));
    Seconds(1.05);
    EXPECT_EQ(graphic->localPosition(), rest);
}

}  // namespace
