// The frame animator's "Eyelid" state, built from scene data: both lids close and open once.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/anim/frame_animator.h"
#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"

namespace engine {
namespace {

// Builds a parent with two children from JSON whose curves name the children by id (3 and 4),
// steps the engine by fixed amounts and compares the children's vertical scale with what the keys
// give at each time.
const char* kFace = R"([
  {"id": 1, "name": "face", "components": [{"id": 2, "type": "FrameAnimator", "fields": {"states": [
    {"name": "Eyelid", "duration": 0.5, "curves": [
      {"target": 3, "scaleY": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}, {"time": 0.5, "value": 0}]},
      {"target": 4, "scaleY": [{"time": 0, "value": 0}, {"time": 0.25, "value": 1}, {"time": 0.5, "value": 0}]}]}]}}],
   "children": [{"id": 3, "name": "leftEyelid"}, {"id": 4, "name": "rightEyelid"}]}])";

TEST(FrameAnimatorTest, EyelidClosesAndOpensOnce) {
    Engine engine;
    auto roots = SceneLoader::Build(Json::parse(kFace), "face.json", nullptr, nullptr);
    ASSERT_EQ(roots.size(), 1u);
    auto* animator = roots[0]->GetComponent<FrameAnimator>();
    Transform* lids[] = {roots[0]->transform()->Find("leftEyelid"), roots[0]->transform()->Find("rightEyelid")};
    engine.Step(0);
    animator->Play("Eyelid");
    const float expected[] = {0.5f, 1, 0.5f, 0, 0, 0};  // every 0.125 s
    // The first step lands halfway up the rise, 0.125 / 0.25 = 0.5, the second on the peak and the
    // fourth on the last key. The two steps after that run past the duration and must leave the
    // scale at 0.
    for (float y : expected) {
        engine.Step(0.125);
        for (Transform* lid : lids) EXPECT_FLOAT_EQ(lid->localScale().y, y);
    }
    EXPECT_FALSE(animator->isPlaying());
    // The curves key scaleY alone, so x must keep the default of 1.
    EXPECT_FLOAT_EQ(lids[0]->localScale().x, 1);
}

}  // namespace
}  // namespace engine
