/*
 * Checks that a follower takes over its target's whole position, z included, and is destroyed once
 * the target is gone.
 */
#include <gtest/gtest.h>

#include "engine/core/core_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/transform.h"
#include "ui/track_custom_transform.h"

namespace {

const char* kTracking = R"([
  {"id": 1, "name": "Target", "transform": {"position": [3, 4, 0]}},
  {"id": 2, "name": "Follower", "transform": {"position": [0, 0, 5]},
   "components": [{"id": 3, "type": "TrackCustomTransform", "fields": {"trackedTransform": 1}}]}])";

struct TrackTransform : testing_core::EngineFixture {
    std::vector<engine::GameObject*> roots = Build(kTracking);
    engine::GameObject* target = roots.at(0);
    // Held as a Ref so that it can be tested after the object's death, which a raw pointer would
    // not allow. It is initialized from roots, which must stay declared above it.
    engine::Ref<engine::GameObject> follower = roots.at(1);
};

TEST_F(TrackTransform, FollowsTheTrackedObjectAndDiesWithIt) {
    Frame();
    EXPECT_EQ(follower->transform()->position(), (engine::Vec3{3, 4, 0}));
    target->transform()->SetPosition({-2, 7, 1});
    Frame();
    EXPECT_EQ(follower->transform()->position(), (engine::Vec3{-2, 7, 1}));

    engine::Destroy(target);
    Frame(2);
    EXPECT_FALSE(follower);
}

}  // namespace
