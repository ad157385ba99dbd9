#pragma once
// SkeletonAnimationAsset: keyframe tracks on the bones of a skeleton, loaded from
// data/anim/<path>.json:
//   { "name": "sit", "duration": 1.5,
//     "tracks": { "body/head": [ { "time": 0, "position": [0, 1], "rotation": 10, "scale": [1, 1],
//                                  "color": "#FFFFFF80" }, ... ] } }
// A bone is named by its path below the skeleton's root. Each channel (position, rotation in
// degrees about z, scale, and the colour with alpha of the bone's part) is keyed only by the keyframes that give it and is interpolated
// linearly between those keys; before its first key and after its last it holds the nearest one.
// A channel no keyframe gives is left as it is on the bone.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/resources.h"

namespace engine {

template <typename V>
struct AnimationKey {
    float time;
    V value;
};

struct BoneTrack {
    std::string bonePath;
    std::vector<AnimationKey<Vec2>> position;
    std::vector<AnimationKey<float>> rotation;
    std::vector<AnimationKey<Vec2>> scale;
    std::vector<AnimationKey<Color>> color;
};

struct SkeletonAnimationAsset {
    std::string name;
    float duration = 0;
    std::vector<BoneTrack> tracks;

    // Null with an error text for data that is not a valid animation.
    static std::shared_ptr<SkeletonAnimationAsset> FromJson(const Json& data, std::string& error);
};

// Samples a channel at `time` (keys in ascending time, at least one).
Vec2 Sample(const std::vector<AnimationKey<Vec2>>& keys, float time);
float Sample(const std::vector<AnimationKey<float>>& keys, float time);
Color Sample(const std::vector<AnimationKey<Color>>& keys, float time);

template <> struct AssetTraits<SkeletonAnimationAsset> {
    static constexpr const char* folder = "anim";
    static constexpr const char* extension = ".json";
    static std::shared_ptr<SkeletonAnimationAsset> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
