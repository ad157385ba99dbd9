#pragma once
// AnimationReferenceAsset: names an animation of a skeleton and carries its duration, so game
// code can pick and time animations without loading them (a config asset).
#include <string>

#include "engine/core/reflection.h"

namespace engine {

struct AnimationReferenceAsset {
    std::string name;
    float duration = 0;

    static void Reflect(TypeBuilder<AnimationReferenceAsset>& t) {
        t.Field("name", &AnimationReferenceAsset::name).Field("duration", &AnimationReferenceAsset::duration);
    }
};

}  // namespace engine
