#pragma once
// ToothSpotTarget: a spot that sits on a tooth. Its hint, its progress and its progress outline
// are the tooth's (the tooth blinks, its arc fills). The spot kinds of the operations derive
// from it.
#include "office/tool_target.h"
#include "office/tooth.h"

namespace operations {

class ToothSpotTarget : public office::ToolTarget {
    DENTIST_COMPONENT(ToothSpotTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<ToothSpotTarget>& t);

    engine::Ref<office::Tooth> relatedTooth;

    void Hint() override;
    void DisableHint() override;
    void SetProgress(float progressOnTarget) override;
    void SetToothProgressBarActive(bool isActive) override;
};

}  // namespace operations
