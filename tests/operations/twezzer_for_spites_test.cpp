/*
 * Plays the tweezers through their whole course: spikes spawned from a template, gripped by the
 * tip, carried to the tray and dropped into its slots until the operation ends. The fixture builds
 * the tool inactive, gives it the template and a progress listener, and only then activates it.
 * Tests move the tip with Hold and step a frame, since gripping and dropping happen as frames run.
 * Results are read from the spikes, the reported progress, the played haptics and the journal
 * written by the driver object.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>
#include <nlohmann/json.hpp>

#include "../office/tool_fixture.h"
#include "engine/input/collider.h"
#include "engine/services/haptics.h"
#include "operations/twezzer_for_spites.h"

namespace {

using operations::TwezzerForSpites;
using operations::TwezzerTarget;

// Spikes A (0, 0), B (2, 0), C (4, 0); the grip box is 0.5 x 0.5. The tray (two slots) rests at
// local x -13.5 and slides to -3.5; its container sits 1 below it.
const char* kSpikes = R"({"name": "Spikes", "children": [
    {"name": "A", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},
        {"type": "TwezzerTarget", "fields": {"startOutlineColor": "#FFFFFF", "endOutlineColor": "#FF0000"}}]},
    {"name": "B", "transform": {"position": [2, 0, 0]}, "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"},
        {"type": "TwezzerTarget", "fields": {"defaultSpiteMaterial": {"shader": "Sprites/Default"}}}]},
    {"name": "C", "transform": {"position": [4, 0, 0]}, "components": [{"type": "SpriteRenderer"}, {"type": "TwezzerTarget"}]}]})";

// Starts with a comma because it is appended to the tool's scene. Ids 71, 72, 73 and 90 are what
// TweezersJson points at, so they must stay in step.
std::string Extra() {
    return R"(, {"id": 70, "name": "Tray", "transform": {"position": [-13.5, 3, 0]}, "components": [
          {"id": 71, "type": "Tray", "fields": {"availablePosOnTray": [{"pos": [0, 0, 0]}, {"pos": [1, 0, 0]}]}},
          {"id": 73, "type": "MigateAnimation"}],
         "children": [{"id": 72, "name": "Container", "transform": {"position": [0, -1, 0]}}]},
        {"id": 90, "name": "Driver", "components": [{"id": 91, "type": "Recorder", "fields": {"label": "driver"}}]})";
}

std::string TweezersJson() {
    return R"({"id": 3, "type": "TwezzerForSpites", "fields": {)" + testing_office::ToolFixture::BaseFields() +
           R"(, "deviations": [0.5, 0.5], "deviationsTray": [1, 1], "tray": 71, "completeMovementObjectTransform": 72,
              "trayMigateAnimation": 73, "twezzerView": 31, "withTrashPos": [-2, 0, 0],
              "onEndMechanic": [{"target": 90, "type": "Recorder", "method": "Mark", "argument": "end"}]}})";
}

struct Tweezers : testing_office::ToolFixture {
    std::vector<std::string> journal;
    engine::Haptics haptics;
    engine::ServiceEntry<engine::Haptics> providedHaptics;
    // The listener holds its own copy of this pointer, so the vector stays valid if the engine,
    // torn down after the fixture's members, still has the listener.
    std::shared_ptr<std::vector<float>> progress = std::make_shared<std::vector<float>>();
    std::vector<engine::GameObject*> roots;
    TwezzerForSpites* op = nullptr;

    Tweezers() {
        testing_core::Recorder::journal = &journal;
        providedHaptics.Provide(haptics);
        std::string scene = ToolScene(TweezersJson(), Extra());
        // Only an inactive tool can be given its template before it sets itself up. 15 is the
        // length of the replaced text.
        scene.replace(scene.find(R"("name": "Tool",)"), 15, R"("name": "Tool", "active": false,)");
        roots = Build(scene);
        op = roots.at(0)->GetComponent<TwezzerForSpites>();
        auto spikes = std::make_shared<engine::Template>();
        spikes->file = "Spikes.json";
        spikes->object = std::make_shared<const engine::Json>(engine::Json::parse(kSpikes));
        op->targetsTemplate = spikes;
        op->OnMechanicProgress.Subscribe([p = progress](float v) { p->push_back(v); });
        roots.at(0)->SetActive(true);
        Frame();
    }
    // The journal pointer is static and points into this fixture, so it is cleared before the
    // vector is destroyed.
    ~Tweezers() override { testing_core::Recorder::journal = nullptr; }
    // The spawned spikes carry no ids in the template, so they are found by name; an unknown name
    // gives null.
    TwezzerTarget* Spike(const char* name) const {
        for (auto* t : engine::GameObject::FindObjectsOfType<TwezzerTarget>())
            if (t->name() == name) return t;
        return nullptr;
    }
    // The tool held (without a finger) with its tip at `point`.
    void Hold(engine::Vec3 point) {
        op->ChangeHand(office::HandStep::Pick);
        // The tip sits at an offset from the tool's origin, so the origin goes to the point less
        // that offset.
        op->transform()->SetPosition(point - (op->WorkingPoint() - op->transform()->position()));
    }
    engine::Transform* Tip() const { return op->toolWorkAreaObject->transform(); }
    int Rewards() const {
        return static_cast<int>(std::count(haptics.Played().begin(), haptics.Played().end(), engine::HapticType::Success));
    }
    // One frame at the drop point is enough to let the spike go; its glide into the slot takes
    // longer.
    void DropHeld() {
        Hold(op->DropPoint());
        Frame();
    }
};

TEST_F(Tweezers, SetUpSpawnsTheSpikesShiningWithTheTweezersOpen) {
    ASSERT_EQ(op->targets.size(), 3u);
    EXPECT_EQ(op->targets[0].Get(), Spike("A"));
    EXPECT_EQ(op->_startTargetsCount, 3);
    EXPECT_EQ(op->OperationType(), office::EToothOperation::TwezzerForSpites);
    Frame(12);  // 0.2 s of a 0.4 s swing
    const engine::Material& m = Spike("A")->targetSpriteRenderer->material();
    // The constructor has already run one frame, so 13 of the swing's 24 frames (0.4 s at 60 a
    // second) are done, about 0.54. The tolerance is less than half a frame's step of 1/24, so a
    // swing one frame off fails.
    EXPECT_NEAR(m.GetFloat("_OutlineAlpha"), 13.0f / 24, 0.02f);
    EXPECT_EQ(m.shader(), "Sprites/Outline");
    // The hint hand travels to the first spike.
    EXPECT_TRUE(op->hintObject->activeSelf());
    Seconds(2.1);
    EXPECT_FALSE(op->hintObject->activeSelf());
}

TEST_F(Tweezers, TheTipGripsTheFirstSpikeInListOrderStrictlyWithinTheTolerance) {
    struct Case { engine::Vec3 tip; const char* gripped; };
    // A is at x 0, so a tip at 0.5 is exactly on the edge and grips nothing. B is at x 2, so the
    // second tip is 0.49 off on both axes and grips it. That case must stay last: the checks after
    // the loop need B held.
    const Case cases[] = {{{0.5f, 0, 0}, nullptr}, {{2.49f, 0.49f, 0}, "B"}};
    for (const Case& c : cases) {
        Hold(c.tip);
        Frame();
        TwezzerTarget* held = op->HeldSpike();
        EXPECT_EQ(held, c.gripped ? Spike(c.gripped) : nullptr) << c.tip.x;
    }
    TwezzerTarget* b = Spike("B");
    EXPECT_EQ(b->targetSpriteRenderer->sortingLayerName, "Trash");
    EXPECT_EQ(b->targetSpriteRenderer->sortingOrder, 4);
    EXPECT_FALSE(b->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_EQ(b->transform()->localPosition(), (engine::Vec3{0, 1, 0}));
    EXPECT_EQ(op->targets.size(), 3u);  // still in the list until dropped
    EXPECT_FLOAT_EQ(Spike("A")->targetSpriteRenderer->material().GetFloat("_OutlineAlpha"), 0);  // shine off

    // Two spikes under the tip at once: the first in list order is taken.
    op->deviations = {3, 3};
    // The tip is 1 from A, well inside the widened box, and B is still listed although it was just
    // gripped. A wins because it comes first; C, exactly 3 away, is on the edge and out of reach.
    Hold({1, 0, 0});
    Frame();
    EXPECT_EQ(op->HeldSpike(), Spike("A"));
}

TEST_F(Tweezers, DropsFillTheSlotsInOrderThenReuseTheLastAndTheLastDropEndsASecondLater) {
    const char* order[] = {"A", "B", "C"};
    for (const char* name : order) {
        Hold(Spike(name)->WorldPosition());
        Frame();
        ASSERT_EQ(op->HeldSpike(), Spike(name));
        Seconds(1.1);  // the tray slides in while gripping
        DropHeld();
        EXPECT_EQ(Spike(name)->transform()->parent(), op->completeMovementObjectTransform.Get());
        Seconds(0.6);
    }
    EXPECT_EQ(Spike("A")->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Spike("B")->transform()->localPosition(), (engine::Vec3{1, 0, 0}));
    EXPECT_EQ(Spike("C")->transform()->localPosition(), (engine::Vec3{1, 0, 0}));  // tray full: the last slot
    // Three drops give four reports: a 0 first, then k/3 after the k-th drop.
    const std::vector<float> steps{0, 1.0f / 3, 2.0f / 3, 1};
    ASSERT_EQ(progress->size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR((*progress)[i], steps[i], 1e-6f);
    // B is the spike whose template sets a default material, so it shows that the outline shader
    // is replaced after the drop.
    EXPECT_EQ(Spike("B")->targetSpriteRenderer->material().shader(), "Sprites/Default");
    EXPECT_TRUE(op->targets.empty());

    EXPECT_TRUE(op->graphicObject->activeSelf());
    Seconds(0.5);  // 1.1 s after the last drop
    EXPECT_FALSE(op->graphicObject->activeSelf());
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "driver:end"), 1);
    // The finger never let go: the tray still slides back off the screen with the spikes.
    Seconds(1.1);
    EXPECT_FLOAT_EQ(op->tray->transform()->localPosition().x, -13.5f);
}

TEST_F(Tweezers, DropsCloserThanTheRewardDelayShowOneRewardEffect) {
    Hold(Spike("A")->WorldPosition());
    Frame();
    DropHeld();
    // B is dropped two frames after A, about 0.03 s, so its reward falls within the delay and is
    // not played.
    Hold(Spike("B")->WorldPosition());
    Frame();
    DropHeld();
    EXPECT_EQ(Rewards(), 1);
    Seconds(2.1);  // the reward timer lets the next one through
    Hold(Spike("C")->WorldPosition());
    Frame();
    DropHeld();
    EXPECT_EQ(Rewards(), 2);
}

TEST_F(Tweezers, ReleasedWhileHoldingTheSpikeStaysAtTheTipAndTheToolGoesHome) {
    const engine::Vec3 rest = op->transform()->localPosition();
    // A real press comes first, so that Release ends a finger's hold; Hold then only moves the
    // tool already picked up.
    PressAt(op->transform()->position());
    EXPECT_TRUE(op->IsToolPicked());
    Hold(Spike("A")->WorldPosition());
    Frame();
    ASSERT_EQ(op->HeldSpike(), Spike("A"));
    Release();
    Seconds(1.1);
    EXPECT_FALSE(op->IsToolPicked());
    EXPECT_EQ(op->HeldSpike(), Spike("A"));
    EXPECT_NEAR(op->transform()->localPosition().x, rest.x, 1e-4f);
    EXPECT_NEAR(op->transform()->localPosition().y, rest.y, 1e-4f);
    EXPECT_NEAR(op->tray->transform()->localPosition().x, -13.5f, 1e-4f);  // tray hidden again
}

}  // namespace
