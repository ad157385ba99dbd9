#pragma once
// ToolTarget: a spot that a tool works on. It holds that spot's progress (0 to 1); each kind of
// spot decides how it hints, how it shows its progress and whether it has a progress bar.
#include "engine/core/component.h"
#include "engine/render/sprite_renderer.h"

namespace office {

class ToolTarget : public engine::Behaviour {
    DENTIST_COMPONENT(ToolTarget, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<ToolTarget>& t);

    engine::Ref<engine::Transform> currentObjectTransform;
    engine::Ref<engine::SpriteRenderer> targetSpriteRenderer;

    float ProgressOnTarget() const { return progressOnTarget_; }
    void SetProgressOnTarget(float progress) { progressOnTarget_ = progress; }

    virtual void Hint() = 0;
    virtual void DisableHint() = 0;
    virtual void SetProgress(float progressOnTarget) = 0;
    virtual void ResetProgress() { progressOnTarget_ = 0; }
    virtual void SetToothProgressBarActive(bool) {}

    // Where the spot is in the world (its own position when no spot transform is set).
    engine::Vec3 WorldPosition() const;

private:
    float progressOnTarget_ = 0;
};

}  // namespace office
