#pragma once
// WhitenerMechanicTarget: the mouth guard's place in the mouth. Its glow pulses while the
// whitening runs; it has no hint and shows no progress of its own.
#include "office/tool_target.h"

namespace operations {

class WhitenerMechanicTarget : public office::ToolTarget {
    DENTIST_COMPONENT(WhitenerMechanicTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<WhitenerMechanicTarget>& t);

    engine::Ref<engine::SpriteRenderer> effectSpriteRenderer;

    void Hint() override {}
    void DisableHint() override {}
    void SetProgress(float) override {}
};

}  // namespace operations
