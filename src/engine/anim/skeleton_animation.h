#pragma once
// SkeletonAnimation: plays skeleton animations on the bone objects below its own object.
// Every Tick advances the animation state by the frame's game time (times timeScale) and writes
// the local position, rotation and scale of the keyed bones. Bone paths are resolved to
// transforms once per animation, on its first use; evaluation after that does not allocate.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_reference_asset.h"
#include "engine/anim/animation_state.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace engine {

class SkeletonAnimation : public Behaviour {
    DENTIST_COMPONENT(SkeletonAnimation, Behaviour)
public:
    static void Reflect(TypeBuilder<SkeletonAnimation>& t);

    // The animations that can be set by name.
    std::vector<std::shared_ptr<SkeletonAnimationAsset>> animations;
    // Set on track 0 at start when not empty, unless an animation was set on it before.
    std::string animationName;
    bool loop = false;
    float timeScale = 1;

    AnimationState& state() { return state_; }
    // The animation of that name among `animations`, or null with an error line.
    std::shared_ptr<const SkeletonAnimationAsset> FindAnimation(std::string_view name) const;

    AnimationState::Entry SetAnimation(int trackIndex, std::string_view name, bool loop);
    AnimationState::Entry SetAnimation(int trackIndex, const AnimationReferenceAsset& reference, bool loop);
    AnimationState::Entry AddAnimation(int trackIndex, std::string_view name, bool loop, double delay);

    // Advances by `deltaTime` and poses the bones (Tick does this with the frame's time).
    void Advance(double deltaTime);
    // Poses the bones for the current entries.
    void Apply();

    void OnStart() override;
    void Tick() override;

private:
    struct Binding {
        std::shared_ptr<const SkeletonAnimationAsset> animation;  // held so the address stays its own
        std::vector<Ref<Transform>> bones;  // one per track of the animation
        std::vector<Ref<Component>> parts;  // the bone's coloured part, for colour tracks
    };
    const Binding& BindingFor(const std::shared_ptr<const SkeletonAnimationAsset>& animation);

    AnimationState state_;
    std::vector<Binding> bindings_;
};

}  // namespace engine
