#pragma once
// TongueCleaningMechanic: scraping the tongue. Only rubbing counts: frames in which the held
// scraper's working point is on the tongue and has moved at least minScratchingDistance since
// the previous frame. The coating fades over a second of such rubbing; at a tenth it is gone, the
// reward plays on the tongue and the operation ends. While the held scraper is off the tongue (or
// still on it) the coating pulses as a hint.
#include "engine/render/particle_system.h"
#include "office/tooth_operation.h"
#include "operations/tongue_cleaning_target.h"

namespace operations {

class TongueCleaningMechanic : public office::ToothOperation {
    DENTIST_COMPONENT(TongueCleaningMechanic, office::ToothOperation)
public:
    static void Reflect(engine::TypeBuilder<TongueCleaningMechanic>& t);

    engine::Ref<TongueCleaningTarget> tongueCleaningTarget;
    float minScratchingDistance = 0;
    engine::Ref<engine::ParticleSystem> workingEffect;

    office::EToothOperation OperationType() const override { return office::EToothOperation::TongueCleaningMechanic; }
    void SetupTargets() override {}
    void OnStart() override;
    void Tick() override;

    // Whether this frame rubs the tongue; runs or stops the effect accordingly.
    bool CheckWorkingZone();
    // Plays the effect while working; a stop soon after the previous one waits (up to 0.5 s).
    void SetupWorkingEffect(bool isWorking);

    std::vector<engine::Vec3> TargetPositions() const override;
    bool WorkingPointOnTarget() const override;
    // What is left of the coating, from 1 down.
    float ColorAlpha() const { return colorAlpha; }

private:
    void Clean();

    engine::Vec3 previousPosition;
    float previousStopTime = 0;
    float colorAlpha = 1;
};

}  // namespace operations
