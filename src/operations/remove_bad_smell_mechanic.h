#pragma once
// RemoveBadSmellMechanic: spraying away bad breath. Once the spray's tip reaches the smell the
// tool locks: it can no longer be dragged, releases are ignored, the graphic glides most of the
// way to the target and the spray works by itself for 0.9 x BAD_SMELL_MECHANIC_DURATION while the
// smell fades. Then the tool goes away, the reward plays and the operation ends a second later.
// As the antiseptic stage of the pus treatment its target shrinks instead, and the pulsing pus
// spot on the target is stopped and hidden at the end.
#include "engine/tween/tween_handle.h"
#include "operations/bad_smell_target.h"
#include "operations/lock_on_tool.h"
#include "operations/pus_target.h"

namespace operations {

class RemoveBadSmellMechanic : public LockOnTool {
    DENTIST_COMPONENT(RemoveBadSmellMechanic, LockOnTool)
public:
    static void Reflect(engine::TypeBuilder<RemoveBadSmellMechanic>& t);

    engine::Ref<BadSmellTarget> target;
    engine::Vec3 targetOffset;
    engine::Ref<engine::GameObject> sprayAnimation;

    office::EToothOperation OperationType() const override { return office::EToothOperation::RemoveBadSmellMechanic; }
    bool IsLockedOn() const override { return isMechanicInprogress; }
    void SetupTargets() override {}
    void OnDeactivate() override;
    void OnStart() override;
    void Tick() override;

    bool InWorkPosition() const;

    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsMechanicInprogress() const { return isMechanicInprogress; }
    PusTarget* PusSpot() const { return pusTarget.Get(); }

private:
    void StartSpraying();
    void FinishSpraying();

    engine::Ref<PusTarget> pusTarget;  // the pulsing pus spot on the target, found at start
    bool isMechanicInprogress = false;
    float smellAlphaCoefficient = 1;  // what is left of the smell
};

}  // namespace operations
