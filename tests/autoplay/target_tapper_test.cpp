/*
 * Checks that TargetTapper hits still and moving targets and repeats a tap that gets no answer.
 * TapTarget supplies both behaviours: it swings around its start position, and a press either
 * removes it or is merely counted. Two counts are kept apart: a target's own presses are hits,
 * while the fixture's presses are the times the finger went down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "autoplay/target_tapper.h"
#include "grip_fixture.h"

namespace testing_autoplay {

// A target that counts the presses it gets; it goes away when pressed unless `stays`, and darts
// along x by `sway` units either side of where it started, `swaysPerSecond` times a second.
class TapTarget : public engine::Behaviour {
    DENTIST_COMPONENT(TapTarget, engine::Behaviour)
public:
    // presses is left out because it is a result the tests read, not something a scene sets.
    static void Reflect(engine::TypeBuilder<TapTarget>& t) {
        t.Field("stays", &TapTarget::stays).Field("sway", &TapTarget::sway).Field("swaysPerSecond", &TapTarget::swaysPerSecond);
    }
    bool stays = false;
    float sway = 0;
    float swaysPerSecond = 0;
    int presses = 0;

    // The centre of the swing is the position given in the scene, read once before the target
    // starts moving.
    void OnStart() override { home_ = transform()->position(); }
    void Tick() override {
        age_ += static_cast<float>(engine::Time::Get().deltaTime);
        // Computed from home_ each time, so rounding does not add up to a drift. With sway 2 and
        // swaysPerSecond 1.5, a quarter swing takes 1/6 s and puts the target 2 units to the
        // right.
        transform()->SetPosition(home_ + engine::Vec3(sway * std::sin(6.2832f * swaysPerSecond * age_), 0, 0));
    }
    void OnPress(const engine::PointerEvent&) override {
        ++presses;
        // Going inactive is the answer to a tap: TapAll moves on to the next target when
        // activeSelf turns false.
        if (!stays) gameObject()->SetActive(false);
    }

private:
    engine::Vec3 home_;
    float age_ = 0;
};
DENTIST_REGISTER_COMPONENT(TapTarget)

namespace {

// Doubled braces are literal braces to fmt. `fields` lands inside the TapTarget's own field
// object, so it must be a comma-separated list without outer braces.
std::string Target(int id, const std::string& name, engine::Vec3 at, const std::string& fields) {
    return fmt::format(R"({{"id": {}, "name": "{}", "transform": {{"position": [{}, {}, 0]}}, "components": [
        {{"type": "CircleCollider2D", "fields": {{"radius": 0.3}}}}, {{"type": "TapTarget", "fields": {{{}}}}}]}})",
                       id, name, at.x, at.y, fields);
}

struct TappingTargets : GripWorld {
    autoplay::TargetTapper tapper;
    std::vector<TapTarget*> targets;

    void Make(const std::vector<std::string>& objects) {
        std::string json = "[";
        for (std::size_t i = 0; i < objects.size(); ++i) json += (i ? ", " : "") + objects[i];
        for (engine::GameObject* root : Build(json + "]")) targets.push_back(root->GetComponent<TapTarget>());
        Frame();
    }
    // Taps the first target still there, until none is left.
    bool TapAll(double seconds) {
        return Run(static_cast<int>(seconds * 60), [&] {
            for (TapTarget* target : targets)
                if (target->gameObject()->activeSelf()) {
                    // Returning here asks for one target per frame, the same one until it is gone.
                    tapper.Tap(*target->gameObject(), context);
                    return;
                }
        }, [&] { return std::none_of(targets.begin(), targets.end(), [](TapTarget* t) { return t->gameObject()->activeSelf(); }); });
    }
};

TEST_F(TappingTargets, EachTargetStillOrDartingIsTappedAwayWithOneTap) {
    Make({Target(1, "Still", {-3, 1, 0}, ""),
          Target(2, "Darting", {0, 0, 0}, R"("sway": 2, "swaysPerSecond": 1.5)"),  // up to 19 units a second
          Target(3, "Quick", {3, -2, 0}, R"("sway": 0.5, "swaysPerSecond": 4)")});
    ASSERT_TRUE(TapAll(5)) << tapper.Doing();
    for (const TapTarget* target : targets) EXPECT_EQ(target->presses, 1) << target->gameObject()->name();
    // A tap that missed would raise this count above the sum of the targets' own.
    EXPECT_EQ(presses, 3);
    // Run still updates the hand when the step is empty, so the tap can time out without the
    // tapper. A tapSeconds of 0.1 gives 8 frames.
    Run(static_cast<int>(settings.tapSeconds * 60) + 2, [] {});
    EXPECT_FALSE(pointer->IsPressed());  // the last tap lifts by itself
}

TEST_F(TappingTargets, ATapThatIsNotAnsweredIsTriedAgainAfterTheRetryTimeAndTheReportSaysSo) {
    Make({Target(1, "Deaf", {1, 1, 0}, R"("stays": true)")});
    // Tap is called on all 30 frames, yet half a second must produce a single press.
    Run(30, [&] { tapper.Tap(*targets[0]->gameObject(), context); });
    EXPECT_EQ(targets[0]->presses, 1);
    EXPECT_EQ(tapper.Doing(), "waiting for an answer to the tap on Deaf");
    // Two more retry times allow exactly two more taps. With a retrySeconds of 1, taps near 0, 1
    // and 2 s fall within the 2.5 s played.
    Run(static_cast<int>(2 * settings.retrySeconds * 60), [&] { tapper.Tap(*targets[0]->gameObject(), context); });
    EXPECT_EQ(targets[0]->presses, 3);
}

}  // namespace
}  // namespace testing_autoplay
