#pragma once
// ToothStoneTarget: a tartar spot on a tooth. Hints and progress go to the tooth that carries it.
#include "office/tool_target.h"
#include "office/tooth.h"

namespace operations {

class ToothStoneTarget : public office::ToolTarget {
    DENTIST_COMPONENT(ToothStoneTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<ToothStoneTarget>& t);

    engine::Ref<office::Tooth> relatedTooth;

    void Hint() override;
    void DisableHint() override;
    void SetProgress(float progressOnTarget) override;
    void SetToothProgressBarActive(bool isActive) override;
};

}  // namespace operations
