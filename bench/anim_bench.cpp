// Skeleton evaluation cost: one frame (advance and pose) of a looping 20-bone animation with
// position, rotation and scale keyed four times per bone.
#include <benchmark/benchmark.h>

#include <string>
#include <nlohmann/json.hpp>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/engine.h"
#include "figures.h"

namespace {

constexpr int kBones = 20;

// Bones in chains of four under the root: "b0", "b0/b1", ..., "b4", "b4/b5", ...
std::string BonePath(int bone) {
    std::string path;
    for (int i = bone - bone % 4; i <= bone; ++i) path += (path.empty() ? "b" : "/b") + std::to_string(i);
    return path;
}

engine::Json Animation() {
    engine::Json tracks = engine::Json::object();
    for (int bone = 0; bone < kBones; ++bone) {
        engine::Json keys = engine::Json::array();
        for (int k = 0; k < 4; ++k) {
            float t = k / 3.0f, v = static_cast<float>(bone + k);
            keys.push_back({{"time", t}, {"position", {v, -v}}, {"rotation", v * 10}, {"scale", {1 + t, 1 - t / 2}}});
        }
        tracks[BonePath(bone)] = keys;
    }
    return {{"name", "idle"}, {"duration", 1}, {"tracks", tracks}};
}

void BM_Skeleton20Bones(benchmark::State& state) {
    engine::Engine engine;
    engine::GameObject* root = engine::GameObject::Create("character");
    for (int bone = 0; bone < kBones; ++bone) {
        engine::Transform* parent = bone % 4 == 0 ? root->transform() : root->transform()->Find(BonePath(bone - 1));
        engine::GameObject::Create("b" + std::to_string(bone), parent);
    }
    auto* skeleton = root->AddComponent<engine::SkeletonAnimation>();
    std::string error;
    skeleton->animations = {engine::SkeletonAnimationAsset::FromJson(Animation(), error)};
    skeleton->SetAnimation(0, "idle", true);
    skeleton->Advance(0);  // binds the bones
    engine::Transform* first = root->transform()->Find("b0");
    for (auto _ : state) {
        skeleton->Advance(1.0 / 60);
        benchmark::DoNotOptimize(first->localPosition());
    }
}
BENCHMARK(BM_Skeleton20Bones);

BENCH_FIGURE("skeleton_20_bones_us", [](const bench::Results& r) { return bench::Micros(r, "BM_Skeleton20Bones"); });

}  // namespace
