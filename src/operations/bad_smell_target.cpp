/*
 * Shows cleaning progress on a target by shrinking the whole object in the mini-game variant, or
 * by fading its cloud sprites otherwise.
 */
#include "operations/bad_smell_target.h"

#include "engine/core/transform.h"

namespace operations {

DENTIST_REGISTER_COMPONENT(BadSmellTarget)

void BadSmellTarget::Reflect(engine::TypeBuilder<BadSmellTarget>& t) {
    t.Field("effectSpriteRenderers", &BadSmellTarget::effectSpriteRenderers)
        .Field("isMiniGameTool", &BadSmellTarget::isMiniGameTool);
}

void BadSmellTarget::SetProgress(float progressOnTarget) {
    // The share of smell left: progress 0.25 gives a scale or alpha of 0.75.
    const float q = 1 - progressOnTarget;
    if (isMiniGameTool) {
        transform()->SetLocalScale({q, q, q});
        return;
    }
    for (const auto& cloud : effectSpriteRenderers)
        if (cloud) cloud->SetColor({1, 1, 1, q});
}

}  // namespace operations
