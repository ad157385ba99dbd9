#pragma once
// XRayShowelTarget: the tooth channel in the X-ray view. Its own transform is the channel's fill,
// scaled upwards with the progress; the channel picture blinks towards targetColor as a hint.
#include "engine/tween/tween_handle.h"
#include "office/tool_target.h"

namespace operations {

class XRayShowelTarget : public office::ToolTarget {
    DENTIST_COMPONENT(XRayShowelTarget, office::ToolTarget)
public:
    static void Reflect(engine::TypeBuilder<XRayShowelTarget>& t);

    engine::Ref<engine::Transform> targetArea;
    engine::Ref<engine::SpriteRenderer> toothChannel;
    engine::Color targetColor = engine::Color::White();
    float speed = 0.3f;
    // The running half of the blink, if any.
    engine::TweenHandle hintTweener;

    engine::Transform* TargetArea() const { return targetArea.Get(); }
    // A half of the blink is running.
    bool IsBlinking() const { return hintTweener.IsPlaying(); }

    void OnCreate() override;
    void Hint() override;
    void DisableHint() override;
    // Fill: local scale (10, 9 p, 1), p clamped to 0..1.
    void SetProgress(float progressOnTarget) override;
};

}  // namespace operations
