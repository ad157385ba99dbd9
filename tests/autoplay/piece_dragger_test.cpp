/*
 * Drives a PieceDragger against two draggable pieces built from JSON and checks where they end up
 * and how often the finger went down. The dragger is asked again on each frame and keeps its own
 * state between calls, while the test decides when a piece has arrived and calls LetGo.
 */
#include <gtest/gtest.h>

#include "autoplay/piece_dragger.h"
#include "grip_fixture.h"

namespace testing_autoplay {
namespace {

using engine::Vec3;

// Pieces in a tray at the bottom, each draggable by the finger that selects it, and the touch
// objects that select them.
constexpr const char* kTray = R"([
  {"id": 1, "name": "Touch", "components": [
     {"id": 2, "type": "TouchDetector"}, {"id": 3, "type": "FingerDownDetector"},
     {"id": 4, "type": "SelectByFinger", "fields": {"deselectWithFingers": true, "fingerDown": 3}}]},
  {"id": 10, "name": "Red", "transform": {"position": [-3, -4, 0]}, "components": [
     {"id": 11, "type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"id": 12, "type": "FingerSelectable"},
     {"id": 13, "type": "DragTranslate", "fields": {"requiredSelectable": 12}}]},
  {"id": 20, "name": "Blue", "transform": {"position": [3, -4, 0]}, "components": [
     {"id": 21, "type": "BoxCollider2D", "fields": {"size": [1, 1]}}, {"id": 22, "type": "FingerSelectable"},
     {"id": 23, "type": "DragTranslate", "fields": {"requiredSelectable": 22}}]}])";

struct DraggingPieces : GripWorld {
    // Members initialise in declaration order, so roots has to stay above red and blue. Index 0 is
    // the Touch object.
    std::vector<engine::GameObject*> roots = Build(kTray);
    engine::GameObject* red = roots.at(1);
    engine::GameObject* blue = roots.at(2);
    autoplay::PieceDragger dragger;

    bool At(const engine::GameObject* piece, Vec3 target) const {
        return autoplay::Within(piece->transform()->position(), target, {0.2f, 0.2f});
    }
};

TEST_F(DraggingPieces, EachPieceLandsOnItsTargetAndIsLetGoThereWithOnePressEach) {
    const Vec3 redTarget{1, 2, 0}, blueTarget{-2, 1, 0};
    std::vector<std::string> placed;
    const bool done = Run(600, [&] {
        engine::GameObject* piece = placed.empty() ? red : blue;
        const Vec3 target = placed.empty() ? redTarget : blueTarget;
        if (dragger.carrying() && At(piece, target)) {
            // Returning after LetGo leaves the rest of this frame without a Drag, so the next
            // piece is asked for one frame later at the earliest.
            dragger.LetGo(context);
            placed.push_back(piece->name());
            return;
        }
        // Without this guard blue would be asked for again after it was placed, and the pointer
        // might not stay up for the end condition.
        if (placed.size() < 2) dragger.Drag(*piece, target, context);
    }, [&] { return placed.size() == 2 && !pointer->IsPressed(); });
    ASSERT_TRUE(done) << dragger.Doing();
    EXPECT_EQ(placed, (std::vector<std::string>{"Red", "Blue"}));
    EXPECT_TRUE(At(red, redTarget));
    EXPECT_TRUE(At(blue, blueTarget));
    EXPECT_EQ(presses, 2);
}

TEST_F(DraggingPieces, APieceThatDoesNotFollowIsLetGoAndTakenAgainAndAnotherPieceAskedForIsTakenInstead) {
    // Red can still be selected, but nothing moves it with the finger.
    red->GetComponent<engine::DragTranslate>()->SetEnabled(false);
    // Two retry times plus 1.5 s leave room for a second press: with a retrySeconds of 1 this is
    // 210 frames.
    Run(static_cast<int>((2 * settings.retrySeconds + 1.5) * 60), [&] { dragger.Drag(*red, {0, 2, 0}, context); });
    EXPECT_GE(presses, 2);
    EXPECT_TRUE(At(red, {-3, -4, 0}));

    // Asked for the blue piece while the finger holds the red one: the red one is let go first.
    presses = 0;
    EXPECT_TRUE(Run(600, [&] {
        // Once blue is at the target and no longer carried, neither branch runs, so nothing takes
        // it again.
        if (dragger.carrying() && At(blue, {0, 2, 0})) dragger.LetGo(context);
        else if (!At(blue, {0, 2, 0})) dragger.Drag(*blue, {0, 2, 0}, context);
    }, [&] { return At(blue, {0, 2, 0}) && !pointer->IsPressed(); })) << dragger.Doing();
    // Only the press on blue counts here; taking red once more would make it 2.
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace testing_autoplay
