#include "engine/tween/tween_animation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/services/log_capture.h"
#include "tween_fixture.h"

namespace testing_tween {
namespace {

using engine::TweenAnimation;
using testing_core::Recorder;

struct TweenAnimations : TweenFixture {
    std::vector<std::string> journal;
    TweenAnimations() { Recorder::journal = &journal; }
    ~TweenAnimations() override { Recorder::journal = nullptr; }

    // An object "Animated" (id 1) carrying a graphic and a TweenAnimation with `fields`, and a
    // recorder (id 10) its onComplete reaches.
    TweenAnimation* Load(const std::string& fields) {
        auto roots = Build(R"([
            {"id": 1, "name": "Animated", "components": [
                {"id": 2, "type": "FakeGraphic"},
                {"id": 3, "type": "TweenAnimation", "fields": )" + fields + R"(}]},
            {"id": 10, "name": "Listener", "components": [{"id": 11, "type": "Recorder", "fields": {"label": "l"}}]}
        ])");
        journal.clear();
        return roots.empty() ? nullptr : roots[0]->GetComponent<TweenAnimation>();
    }
    // onComplete calls that reached the recorder (which also logs its own hooks).
    long Done() const { return std::count(journal.begin(), journal.end(), "l:done"); }
    static float X(const TweenAnimation* a) { return a->transform()->localPosition().x; }
};

TEST_F(TweenAnimations, ConfiguredFromSceneDataPlaysAndRaisesItsEvent) {
    auto* a = Load(R"({"animationType": "LocalMove", "endValueV3": [4, 0, 0], "duration": 1, "delay": 0.5,
        "easeType": "Linear", "onComplete": [{"target": 10, "type": "Recorder", "method": "Mark", "argument": "done"}]})");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_FLOAT_EQ(a->duration, 1);
    EXPECT_FLOAT_EQ(a->delay, 0.5f);
    Frame(60);
    EXPECT_NEAR(X(a), 2, 1e-4f);
    EXPECT_TRUE(a->IsPlaying());
    Frame(30);
    EXPECT_EQ(Done(), 1);
    EXPECT_FLOAT_EQ(X(a), 4);

    // Kept after completing: a restart replays from the same start, delay included.
    engine::TweenAnimation::StaticType().FindMethod("Restart")->invoke(static_cast<engine::Component*>(a), {});
    EXPECT_FLOAT_EQ(X(a), 0);
    Frame(90);
    EXPECT_EQ(Done(), 2);
}

TEST_F(TweenAnimations, WithoutAutoPlayNothingMovesUntilPlay) {
    auto* a = Load(R"({"animationType": "Scale", "endValueV3": [2, 2, 1], "duration": 0.5, "autoPlay": false})");
    Frame(30);
    EXPECT_EQ(a->transform()->localScale(), (engine::Vec3{1, 1, 1}));
    a->Play();
    Frame(30);
    EXPECT_EQ(a->transform()->localScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(TweenAnimations, TargetTweensFindTheComponentThatTakesThem) {
    struct Case {
        const char* fields;
        float alpha, fill;
        engine::Vec2 anchored;
    };
    const Case cases[] = {
        {R"({"animationType": "Fade", "endValueFloat": 0, "duration": 1, "easeType": "Linear"})", 0.5f, 0, {}},
        {R"({"animationType": "Fill", "endValueFloat": 1, "duration": 1, "easeType": "Linear"})", 1, 0.5f, {}},
        {R"({"animationType": "AnchorPos", "endValueV2": [4, 2], "duration": 1, "easeType": "Linear"})", 1, 0, {2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        auto* a = Load(c.fields);
        auto* graphic = a->GetComponent<FakeGraphic>();
        Frame(30);
        EXPECT_FLOAT_EQ(graphic->color.a, c.alpha);
        EXPECT_FLOAT_EQ(graphic->fill, c.fill);
        EXPECT_EQ(graphic->anchored, c.anchored);
    }
}

TEST_F(TweenAnimations, IsFromAppliesTheValueAtOnceAndKillAndCompleteWork) {
    auto* a = Load(R"({"animationType": "LocalMove", "endValueV3": [6, 0, 0], "isFrom": true, "duration": 1,
        "onComplete": [{"target": 10, "type": "Recorder", "method": "Mark", "argument": "done"}]})");
    EXPECT_FLOAT_EQ(X(a), 6);
    Frame(10);
    a->Complete();
    EXPECT_FLOAT_EQ(X(a), 0);
    EXPECT_EQ(Done(), 1);
    a->Kill();
    EXPECT_FALSE(a->tween().IsActive());
    a->Rewind();  // nothing to rewind
    EXPECT_FLOAT_EQ(X(a), 0);
}

TEST_F(TweenAnimations, BadDataIsReportedWithTheField) {
    Load(R"({"easeType": "Wobbly", "loopType": 1.5})");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("easeType"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("Wobbly"), std::string::npos) << errors[0];
    EXPECT_NE(errors[1].find("loopType"), std::string::npos) << errors[1];
}

TEST_F(TweenAnimations, ATypeTheTargetCannotTakeWarnsAndPlaysNothing) {
    engine::test::LogCapture log;
    auto roots = Build(R"([{"id": 1, "name": "Bare", "components": [
        {"id": 2, "type": "TweenAnimation", "fields": {"animationType": "Color"}}]}])");
    Frame(1);
    EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 1u);
    EXPECT_FALSE(roots[0]->GetComponent<TweenAnimation>()->tween().IsActive());
}

}  // namespace
}  // namespace testing_tween
