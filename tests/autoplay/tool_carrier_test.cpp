/*
 * Carries a tool to a place with ToolCarrier and ToolGrip, once to a moving tray with both ways of
 * ending the carry, and once steering a point other than the working point. The place is passed in
 * anew on each frame, which is how the carrier learns that the tray has moved.
 */
#include <gtest/gtest.h>

#include "autoplay/tool_carrier.h"
#include "grip_fixture.h"

namespace testing_autoplay {
namespace {

using engine::Vec2;
using engine::Vec3;

// A tray that slides into view from the left while the tool is carried.
struct CarryingToATray : GripWorld {
    GripOperation* op = nullptr;
    engine::Transform* tray = nullptr;

    CarryingToATray() {
        // With no spots, GripOperation's Tick returns before it can end the operation, so the
        // carry is not cut short.
        auto roots = Build(GripScene({}, "", R"(, {"id": 70, "name": "Tray", "transform": {"position": [-9, 2, 0]}})"));
        op = roots.at(0)->GetComponent<GripOperation>();
        tray = engine::GameObject::Find("Tray")->transform();
        Frame();
    }
    void SlideTray() {
        const Vec3 at = tray->position();
        // At 10 units a second the way from -9 to 3 takes 1.2 s, about 72 frames. The min stops
        // the tray at exactly 3, which the end condition relies on.
        tray->SetPosition({std::min(3.0f, at.x + 10 * static_cast<float>(context.dt)), at.y, 0});
    }
};

TEST_F(CarryingToATray, WhatTheToolHoldsReachesTheSlidingTrayAndIsLetGoThereWhenAsked) {
    struct Case {
        autoplay::ToolCarrier::LetGo letGo;
        bool fingerUpAtTheEnd;
    };
    for (const Case c : {Case{autoplay::ToolCarrier::LetGo::Never, false}, Case{autoplay::ToolCarrier::LetGo::AtPlace, true}}) {
        SCOPED_TRACE(static_cast<int>(c.letGo));
        tray->SetPosition({-9, 2, 0});
        // Cleared for each case, so the speed check at the end does not take the gap between two
        // separate presses for one step.
        path.clear();
        autoplay::ToolGrip grip;
        autoplay::ToolCarrier carrier(c.letGo);
        bool wasThere = false;
        // The frame the finger lifted, the working point was at the tray.
        bool liftedAtTheTray = false;
        Run(240, [&] {
            SlideTray();
            // Read before Play, so that a lift made by this very call shows up as a change below.
            const bool down = pointer->IsPressed();
            // Play stands left of the || on purpose: the other way round, it would no longer be
            // called once wasThere is true.
            wasThere = carrier.Play(grip, *op, context, tray->position(), {0.3f, 0.3f}) || wasThere;
            if (down && !pointer->IsPressed()) liftedAtTheTray = autoplay::Within(op->WorkingPoint(), tray->position(), {0.3f, 0.3f});
        }, [&] { return wasThere && tray->position().x >= 3; });
        EXPECT_TRUE(wasThere) << carrier.Doing(grip);
        EXPECT_EQ(!pointer->IsPressed(), c.fingerUpAtTheEnd);
        EXPECT_EQ(liftedAtTheTray, c.fingerUpAtTheEnd);
        if (!c.fingerUpAtTheEnd) {
            // The tray has stopped by now; another half second shows that the tool stays there
            // rather than just passing through.
            Run(30, [&] { carrier.Play(grip, *op, context, tray->position(), {0.3f, 0.3f}); });
            EXPECT_TRUE(autoplay::Within(op->WorkingPoint(), tray->position(), {0.3f, 0.3f}));
            EXPECT_EQ(carrier.Doing(grip), "holding what the tool carries at its place");
        }
        // Ends the hold of the Never case, then gives the game a second without a player before
        // the next case starts with a new grip.
        grip.Release(context);
        Run(60, [] {});
    }
    for (std::size_t i = 1; i < path.size(); ++i) EXPECT_LE(Vec2::Distance(path[i - 1], path[i]), FastestStep()) << i;
}

TEST_F(CarryingToATray, AHeldPointOtherThanTheWorkingPointIsTheOneBroughtToThePlace) {
    autoplay::ToolGrip grip;
    autoplay::ToolCarrier carrier;
    engine::Transform* graphic = op->graphicObject->transform();
    // graphic->position() is read again on each frame, so the carrier corrects from where the held
    // point is now.
    EXPECT_TRUE(Run(240, [&] { carrier.Play(grip, *op, context, {2, 0, 0}, {0.1f, 0.1f}, graphic->position()); },
                    [&] { return autoplay::Within(graphic->position(), {2, 0, 0}, {0.1f, 0.1f}); }));
    // The working point must be elsewhere, which proves that the graphic was steered to the place
    // and not the tip.
    EXPECT_FALSE(autoplay::Within(op->WorkingPoint(), {2, 0, 0}, {0.1f, 0.1f}));
}

}  // namespace
}  // namespace testing_autoplay
