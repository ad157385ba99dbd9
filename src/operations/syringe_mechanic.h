#pragma once
// SyringeMechanic: the syringe stage of the pus treatment. Once picked up, the syringe's graphic
// root follows the tool every frame (releases do not drop it, and a released syringe still works
// on its way back). When the needle's tip reaches a pus spot the syringe locks on at its fixed
// place, tilts, lowers its plunger, the spot fades and shrinks away, and the stage ends a second
// later. The lock-on happens once.
//
// Its graphic sits under a root beside the tool object (not under it), so that the root can be
// placed where the tool is. The graphic is inactive in the scene: the stage becomes active when
// the syringe's object is activated.
#include <vector>

#include "operations/lock_on_tool.h"

namespace operations {

class SyringeMechanic : public LockOnTool {
    DENTIST_COMPONENT(SyringeMechanic, LockOnTool)
public:
    static void Reflect(engine::TypeBuilder<SyringeMechanic>& t);

    // Pus spots, each with a sprite renderer; the scene gives at least one.
    std::vector<engine::Ref<engine::Transform>> targets;
    engine::Ref<engine::Transform> secondaryGraphicObject;

    office::EToothOperation OperationType() const override { return office::EToothOperation::SyringeMechanic; }
    bool IsLockedOn() const override { return isTargetFinded || isAnimated; }
    void OnCreate() override;
    void OnActivate() override;
    void OnRelease(const engine::PointerEvent& event) override;
    // Once locked on, the finger's moves no longer turn the graphic (they would undo the tilt and
    // shift the syringe away from its place).
    void OnDrag(const engine::PointerEvent& event) override;
    void OnMouseUpAction() override;
    void SetupTargets() override {}
    void Tick() override;
    void LateTick() override { UpdateScale(); }
    void OnDeactivate() override;

    // Scene wiring: the reward at the spot, then the syringe sinks away and hides.
    void DisappearAnimation();

    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsTargetFinded() const { return isTargetFinded; }

private:
    void Initialise();
    // Back to the start, unless locked on; the picked state stays set.
    void ReturnUnlessLocked();
    void LockOnto(engine::Transform* spot);
    void Inject(engine::Ref<engine::Transform> spot);
    engine::Routine SinkAway();

    bool isTargetFinded = false;
    engine::Ref<engine::Transform> graphicRoot;  // the graphic's parent; follows the tool
    engine::Ref<engine::Transform> currentTarget;
    engine::Vec3 startSecondaryObjectPos;
};

}  // namespace operations
