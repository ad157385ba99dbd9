/*
 * Exposes a tool's spot to scene data and finds its place in the world, leaving hints and the
 * display of progress to derived classes.
 */
#include "office/tool_target.h"

#include "engine/core/transform.h"

namespace office {

DENTIST_REGISTER_COMPONENT(ToolTarget)

void ToolTarget::Reflect(engine::TypeBuilder<ToolTarget>& t) {
    // The ProgressOnTarget property only stores the number, whereas the SetProgress method runs
    // the derived class's override.
    t.Field("currentObjectTransform", &ToolTarget::currentObjectTransform)
        .Field("targetSpriteRenderer", &ToolTarget::targetSpriteRenderer)
        .Property("ProgressOnTarget", &ToolTarget::ProgressOnTarget, &ToolTarget::SetProgressOnTarget)
        .Method("Hint", &ToolTarget::Hint)
        .Method("DisableHint", &ToolTarget::DisableHint)
        .Method("SetProgress", &ToolTarget::SetProgress)
        .Method("ResetProgress", &ToolTarget::ResetProgress)
        .Method("SetToothProgressBarActive", &ToolTarget::SetToothProgressBarActive);
}

engine::Vec3 ToolTarget::WorldPosition() const {
    return currentObjectTransform ? currentObjectTransform->position() : transform()->position();
}

}  // namespace office
