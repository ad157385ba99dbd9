// Skeleton animation on a small bone tree: sampled values at given times, looping, completion
// events, queued animations, and bad animation files.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/temp_dir.h"

namespace engine {
namespace {

// "nod": the head moves up and turns 90 degrees over 1 s; "grow": the body's scale, keyed alone.
const char* kNod = R"({"name": "nod", "duration": 1, "tracks": {
    "body/head": [{"time": 0, "position": [0, 0], "rotation": 0},
                  {"time": 0.5, "rotation": 90},
                  {"time": 1, "position": [0, 2], "rotation": 0}]}})";
// Half as long as "nod": four frames of 0.125 s finish it, which the queue and listener tests
// count on.
const char* kGrow = R"({"name": "grow", "duration": 0.5, "tracks": {
    "body": [{"time": 0, "scale": [1, 1]}, {"time": 0.5, "scale": [2, 3]}]}})";

// A parse failure is recorded with EXPECT, which does not stop the test, so the caller then goes
// on with a null asset and the parser's message is in the output.
std::shared_ptr<SkeletonAnimationAsset> Parse(const char* json) {
    std::string error;
    auto asset = SkeletonAnimationAsset::FromJson(Json::parse(json), error);
    EXPECT_TRUE(asset) << error;
    return asset;
}

// The object names have to match the track paths in the JSON: "body/head" is looked up from the
// object that carries the component, here "character". The constructor ends with a zero-length
// step, so a test begins with a started skeleton and no time gone.
class SkeletonAnimationTest : public ::testing::Test {
protected:
    SkeletonAnimationTest() {
        GameObject* root = GameObject::Create("character");
        body = GameObject::Create("body", root->transform())->transform();
        head = GameObject::Create("head", body)->transform();
        skeleton = root->AddComponent<SkeletonAnimation>();
        skeleton->animations = {Parse(kNod), Parse(kGrow)};
        engine.Step(0);  // start the component
    }
    // Frames of 0.125 s: exact in binary, so times land on keys.
    void Frame(int n = 1) { engine.RunFrames(n, 0.125); }
    // Constructed before the constructor's body runs, so the engine exists by the time objects are
    // created and stepped. The pointers below do not own what they point to.
    Engine engine;
    Transform* body = nullptr;
    Transform* head = nullptr;
    SkeletonAnimation* skeleton = nullptr;
};

TEST_F(SkeletonAnimationTest, NonLoopedHoldsItsLastPoseAndCompletesOnce) {
    int completed = 0;
    // Subscribed before the first frame, so no completion can slip by uncounted.
    skeleton->SetAnimation(0, "nod", false)->complete.Subscribe([&](TrackEntry&) { ++completed; });
    struct Expect {
        int frames;
        float y, rotation;
    };
    // Channels interpolate between their own keys: position has none at 0.5.
    const Expect expected[] = {{2, 0.5f, 45}, {2, 1, 90}, {2, 1.5f, 45}, {2, 2, 0}, {8, 2, 0}};
    // At 0.25 s, position is a quarter of the way from 0 to 2, giving 0.5, while rotation is
    // halfway to its own key at 0.5 s, giving 45. The last row is a full second past the end,
    // where the pose must hold and the event must not fire again.
    for (const Expect& e : expected) {
        Frame(e.frames);
        EXPECT_FLOAT_EQ(head->localPosition().y, e.y);
        EXPECT_FLOAT_EQ(head->localEulerAngles().z, e.rotation);
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(body->localScale(), (Vec3{1, 1, 1}));  // not keyed by "nod"
}

TEST_F(SkeletonAnimationTest, LoopedWrapsAndCompletesEveryLoop) {
    int completed = 0;
    skeleton->SetAnimation(0, "grow", true)->complete.Subscribe([&](TrackEntry&) { ++completed; });
    Frame(2);
    EXPECT_FLOAT_EQ(body->localScale().x, 1.5f);
    // 0.125 s is a quarter of the 0.5 s loop, so y, keyed from 1 to 3, stands at 1 + 2 * 0.25 =
    // 1.5.
    Frame(3);  // 0.625 s: an eighth into the second loop
    EXPECT_FLOAT_EQ(body->localScale().y, 1.5f);
    // The track time keeps adding up over the loops; only the sampled time wraps.
    EXPECT_NEAR(skeleton->state().GetCurrent(0)->trackTime, 0.625, 1e-12);
    // Thirteen frames make 1.625 s, which passes the loop ends at 0.5, 1.0 and 1.5 s: three
    // completions.
    Frame(8);
    EXPECT_EQ(completed, 3);
}

TEST_F(SkeletonAnimationTest, QueuedAnimationFollowsAndTracksStack) {
    skeleton->SetAnimation(0, "grow", false);
    // The returned entry is kept so that its address can show which entry is current after the
    // switch.
    auto next = skeleton->AddAnimation(0, "nod", false, 0);
    skeleton->SetAnimation(1, "grow", false);
    Frame(4);  // "grow" ends at 0.5 s and "nod" takes track 0 over
    EXPECT_EQ(skeleton->state().GetCurrent(0), next.get());
    // "nod" counts from its own start, not from the start of the track: 0.25 s into it the head is
    // at 45 degrees.
    Frame(2);
    EXPECT_FLOAT_EQ(head->localEulerAngles().z, 45);
    EXPECT_FLOAT_EQ(body->localScale().x, 2);  // track 1 still holds its end
    skeleton->state().ClearTrack(0);
    EXPECT_EQ(skeleton->state().GetCurrent(0), nullptr);
}

// The handler replaces the very entry whose event is being raised, so the state has to cope with
// its track changing in the middle of an update. The event comes on the fourth frame, at 0.5 s.
TEST_F(SkeletonAnimationTest, ListenerMaySetTheNextAnimation) {
    skeleton->SetAnimation(0, "grow", false)->complete.Subscribe(
        [&](TrackEntry&) { skeleton->SetAnimation(0, "nod", true); });
    Frame(4);
    EXPECT_EQ(skeleton->state().GetCurrent(0)->animation->name, "nod");
}

// Points the resource root at a temporary folder and loads one bad animation after another,
// counting the logged errors. The checks inside are EXPECT, not ASSERT, so a failed one still lets
// the test reach the lines that put the log sink and the roots back.
TEST(SkeletonAnimationAssetTest, BadDataGivesOneErrorAndNoAsset) {
    test::TempDir dir;
    std::filesystem::create_directories(dir.Path() / "anim");
    const std::pair<const char*, const char*> files[] = {
        {"broken", "{\"name\": "},
        {"no_duration", R"({"name": "a", "tracks": {}})"},
        {"late_key", R"({"name": "a", "duration": 1, "tracks": {"b": [{"time": 2}]}})"},
        {"bad_channel", R"({"name": "a", "duration": 1, "tracks": {"b": [{"time": 0, "position": 3}]}})"},
        {"unordered", R"({"name": "a", "duration": 1, "tracks": {"b": [{"time": 1, "rotation": 0}, {"time": 0, "rotation": 1}]}})"},
    };
    for (const auto& [name, text] : files) std::ofstream(dir.Path() / "anim" / (std::string(name) + ".json")) << text;
    auto savedData = Resources::dataRoot(), savedArt = Resources::artRoot();
    Resources::SetRoots(dir.Path(), savedArt);
    std::vector<std::string> errors;
    // The sink holds a reference to the local error list, so the saved one must be put back before
    // this test returns.
    auto savedSink = Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    // No file is written for "missing": an absent file must give one error and no asset too.
    for (const char* name : {"broken", "no_duration", "late_key", "bad_channel", "unordered", "missing"}) {
        errors.clear();
        EXPECT_EQ(Resources::Load<SkeletonAnimationAsset>(name), nullptr) << name;
        EXPECT_EQ(errors.size(), 1u) << name;
    }
    Log::SetSink(std::move(savedSink));
    Resources::SetRoots(savedData, savedArt);
    // The cache outlives this test, so it is emptied to keep later loads from meeting results made
    // under the temporary root.
    Resources::ClearCache();
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(SkeletonAnimationTest, ColourTracksTintTheBonesPartAndAcceptHexOrLists) {
    // Both the renderer and the animation are added after the skeleton has started, so what it
    // found at its start is not enough for the tint to work.
    auto* part = head->gameObject()->AddComponent<SpriteRenderer>();
    skeleton->animations.push_back(Parse(R"({"name": "blush", "duration": 1, "tracks": {
        "body/head": [{"time": 0, "color": "#FFFFFFFF"}, {"time": 1, "color": [1, 0, 0, 0]}]}})"));
    skeleton->SetAnimation(0, "blush", false);
    Frame(4);  // 0.5 s
    // Halfway from opaque white to (1, 0, 0, 0), green and alpha have both come down from 1 to
    // 0.5.
    EXPECT_NEAR(part->GetColor().g, 0.5f, 1e-4f);
    EXPECT_NEAR(part->GetColor().a, 0.5f, 1e-4f);
    Frame(8);
    EXPECT_EQ(part->GetColor(), (Color{1, 0, 0, 0}));
    std::string error;
    EXPECT_FALSE(SkeletonAnimationAsset::FromJson(
        Json::parse(R"({"name": "x", "duration": 1, "tracks": {"a": [{"time": 0, "color": "red"}]}})"), error));
    EXPECT_NE(error.find("malformed color"), std::string::npos);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(SkeletonAnimationStart, AnAnimationSetBeforeTheFirstFrameWinsOverTheDefault) {
    Engine engine;
    // Makes a character whose default animation is "nod". Two are needed: one shows that the
    // default does start by itself, the other that it leaves an animation set earlier alone.
    auto make = [](const char* name) {
        GameObject* root = GameObject::Create(name);
        GameObject::Create("head", GameObject::Create("body", root->transform())->transform());
        auto* skeleton = root->AddComponent<SkeletonAnimation>();
        skeleton->animations = {Parse(kNod), Parse(kGrow)};
        skeleton->animationName = "nod";
        return skeleton;
    };
    SkeletonAnimation* plain = make("plain");
    SkeletonAnimation* driven = make("driven");
    driven->SetAnimation(0, "grow", true);  // a driver's own start, before the skeleton's
    engine.Step(0);
    EXPECT_EQ(plain->state().GetCurrent(0)->animation->name, "nod");
    EXPECT_EQ(driven->state().GetCurrent(0)->animation->name, "grow");
}

}  // namespace
}  // namespace engine
