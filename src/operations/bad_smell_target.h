#pragma once
// BadSmellTarget: the bad smell the spray works on. Its progress fades the smell clouds to
// transparent white; as the antiseptic's target in the pus treatment (isMiniGameTool) it shrinks
// the target instead.
#include <vector>

#include "office/tool_target.h"

namespace operations {

class BadSmellTarget : public office::ToolTarget {
    DENTIST_COMPONENT(BadSmellTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<BadSmellTarget>& t);

    std::vector<engine::Ref<engine::SpriteRenderer>> effectSpriteRenderers;
    bool isMiniGameTool = false;

    void Hint() override {}
    void DisableHint() override {}
    void SetProgress(float progressOnTarget) override;
};

}  // namespace operations
