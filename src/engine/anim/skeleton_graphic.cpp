/*
 * Draws a character's sprite parts as one canvas graphic. OnCreate collects the parts once, sorts
 * them and takes them from the world cameras; DrawGraphic then walks that stored list, skips the
 * parts that cannot show, and tints and projects the rest. A part added below the object
 * afterwards is not in the list.
 */
#include "engine/anim/skeleton_graphic.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/draw_context.h"
#include "engine/render/effects/sprite_effects.h"
#include "engine/render/render_system.h"

namespace engine {

DENTIST_REGISTER_COMPONENT(SkeletonGraphic)

void SkeletonGraphic::Reflect(TypeBuilder<SkeletonGraphic>& t) { t.Field("skeleton", &SkeletonGraphic::skeleton); }

void SkeletonGraphic::SetAnimation(int trackIndex, const AnimationReferenceAsset& reference, bool loop) {
    if (skeleton) skeleton->SetAnimation(trackIndex, reference, loop);
}

void SkeletonGraphic::OnCreate() {
    if (!skeleton) skeleton = GetComponentInChildren<SkeletonAnimation>(true);
    // Runs before the parts below activate, so they never enter the world's list.
    std::vector<SpriteRenderer*> found = gameObject()->GetComponentsInChildren<SpriteRenderer>(true);
    // Stable, so equal orders keep the sequence they were found in: orders 2, 1, 1 become 1, 1, 2
    // with both 1s as before.
    std::stable_sort(found.begin(), found.end(),
                     [](SpriteRenderer* a, SpriteRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    parts_.clear();
    for (SpriteRenderer* part : found) {
        part->SetDrawnByCanvas(true);
        parts_.emplace_back(part);
    }
}

void SkeletonGraphic::DrawGraphic(DrawContext& context, const UiDrawState& state) {
    const Color tint = DrawColor(state);
    for (const Ref<SpriteRenderer>& ref : parts_) {
        SpriteRenderer* part = ref.Get();
        // Tested at every draw, so a part that is gone, hidden or without a sprite drops out while
        // parts_ stays unchanged.
        if (!part || !part->enabled() || !part->gameObject()->activeInHierarchy() || !part->sprite) continue;
        Color c = part->color;
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // Alphas multiply: 0.5 on the part and 0.5 on the graphic draw at 0.25.
        if (c.a <= 0) continue;
        const Mat4 m = part->transform()->localToWorldMatrix();
        SpriteDraw draw{part->sprite.get(), &part->sprite->texture(), c, part->flipX ? -1.0f : 1.0f,
                        part->flipY ? -1.0f : 1.0f};
        DrawSpriteWithMaterial(context, RenderSystem::Get().effects(), draw, part->material(),
                               [&](Rect r) { return ProjectScreenRect(m, r, state.outputHeight); });
    }
}

}  // namespace engine
