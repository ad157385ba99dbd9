#pragma once
// XRayMechanic: the X-ray search. The player moves the scanner over the mouth's X-ray view,
// hearing the scanning sound, until the scanner's lens (its working point, under the finger) is
// over the patient's X-ray tooth. It locks on there once: the graphic sits on the spot and grows for
// XRAY_SCALE_TIME while the spot blinks red, then the operation ends at once. From the lock-on
// the scanner no longer scales, turns back or returns, and releases are ignored. The spot takes
// the patient's X-ray tooth picture, position and turn when the operation is set up.
//
// Scene wiring: the operation's start shows the mouth's X-ray view and its end hides it again
// before the level driver moves on.
#include <memory>

#include "operations/lock_on_tool.h"

namespace operations {

class XRayMechanic : public LockOnTool {
    DENTIST_COMPONENT(XRayMechanic, LockOnTool)
public:
    static void Reflect(engine::TypeBuilder<XRayMechanic>& t);

    engine::Ref<engine::SpriteRenderer> redPoint;
    std::shared_ptr<engine::AudioClip> moveAudioClip;
    int redPointPulsatingCount = 1;
    float redPointPulsatingScaleOffset = 0;

    office::EToothOperation OperationType() const override { return office::EToothOperation::XRayMechanic; }
    bool IsLockedOn() const override { return isTargetFinded; }
    void SetupTargets() override;
    void Tick() override;
    void LateTick() override;

    // The scanner's lens has to reach the spot.
    std::vector<engine::Vec3> TargetPositions() const override;
    bool IsTargetFinded() const { return isTargetFinded; }

private:
    bool isTargetFinded = false;
};

}  // namespace operations
