#pragma once
// TongueCleaningTarget: the coating on the tongue. Its hint is an endless colour pulse that starts
// from the coating's colour at that moment and returns to it when stopped.
#include "engine/tween/tween_handle.h"
#include "office/tool_target.h"

namespace operations {

class TongueCleaningTarget : public office::ToolTarget {
    DENTIST_COMPONENT(TongueCleaningTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<TongueCleaningTarget>& t);

    engine::Color hintColor = engine::Color::White();

    void Hint() override;
    void DisableHint() override;
    void SetProgress(float) override {}

    bool IsPulsing() const { return hintSequence.IsActive(); }
    // The coating's colour when the running pulse started.
    engine::Color HintStartColor() const { return hintStartColor; }

private:
    engine::TweenHandle hintSequence;
    engine::Color hintStartColor = engine::Color::White();
};

}  // namespace operations
