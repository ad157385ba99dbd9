#pragma once
// SkeletonGraphic: a skeleton character shown on a canvas. The bones below its object carry sprite
// parts (SpriteRenderer, as in the world) that this graphic draws in its place of the canvas, in
// the parts' sorting order (hierarchy order among equals), instead of the world cameras. Each part
// is drawn with its own colour times the graphic's colour, so a colour or fade tween of the graphic
// tints and fades the whole character; canvas groups above fade it too. The animations are played
// by `skeleton` (by default the first SkeletonAnimation on this object or below it). Bone
// positions are in the canvas's units: a root bone scaled by pixels per unit shows a world rig at
// its art size.
#include <vector>

#include "engine/anim/skeleton_animation.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"

namespace engine {

class SkeletonGraphic : public Graphic {
    DENTIST_COMPONENT(SkeletonGraphic, Graphic)
public:
    static void Reflect(TypeBuilder<SkeletonGraphic>& t);

    // The animator of the bones.
    Ref<SkeletonAnimation> skeleton;

    AnimationState* animationState() const { return skeleton ? &skeleton->state() : nullptr; }
    // Plays an animation on the skeleton (nothing without one).
    void SetAnimation(int trackIndex, const AnimationReferenceAsset& reference, bool loop);

    void OnCreate() override;
    void DrawGraphic(DrawContext& context, const UiDrawState& state) override;
    // Parts found below the object, in drawing order.
    const std::vector<Ref<SpriteRenderer>>& parts() const { return parts_; }

private:
    std::vector<Ref<SpriteRenderer>> parts_;
};

}  // namespace engine
