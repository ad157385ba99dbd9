#pragma once
// WhitenerMechanic: whitening with a mouth guard. As soon as the tool's graphic (not its tip)
// reaches the guard's place, the place moves to the patient's guard position, onMoveToEndPos
// fires and the whitening runs by itself: three glow cycles with the tool sound, the progress
// rising by a third each; then every tooth turns white, the reward plays at the guard and the
// operation ends two seconds later. It never runs twice.
#include "engine/core/scene_event.h"
#include "office/tooth_operation.h"
#include "operations/whitener_mechanic_target.h"

namespace operations {

class WhitenerMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(WhitenerMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<WhitenerMechanic>& t);

    engine::SceneEvent<> onMoveToEndPos;
    engine::Ref<WhitenerMechanicTarget> _whitenerMechanicTarget;

    office::EToothOperation OperationType() const override { return office::EToothOperation::WhitenerMechanic; }
    void SetupTargets() override {}
    void OnStart() override;
    void Tick() override;

    // Whether the tool's graphic is inside the box around the guard's place.
    bool CheckCurrentPosition() const;
    // Runs the glow cycles, whitens the teeth and ends the operation (a delayed continuation).
    void DoCompleteMechanic(int cycleCount);

    // The guard's place until the whitening has started.
    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsMechanicInprogress() const { return _isMechanicInprogress; }

private:
    static engine::Routine Whiten(engine::Ref<WhitenerMechanic> op, int cycleCount);

    bool _isMechanicInprogress = false;
};

}  // namespace operations
