#pragma once
// MigateAnimation: pulses its object (grow, shrink below its size, return, rest) a number of
// times or without end, around the local scale it had at its last activation.
#include "engine/core/component.h"
#include "engine/tween/tween_handle.h"

namespace ui {

class MigateAnimation : public engine::Behaviour {
    DENTIST_COMPONENT(MigateAnimation, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<MigateAnimation>& t);

    float migateCoefficient = 0.1f;    // relative size change of a pulse
    float migateStepDuration = 0.2f;   // seconds of each of the three steps
    float delayBetweenMigates = 0.05f; // rest after each pulse
    bool startOnActivate = false;      // pulse without end whenever the object becomes active
    engine::Vec3 initialScale{1, 1, 1};
    engine::RoutineHandle migateRoutine;

    // loopsCount pulses; -1 pulses until StopMigate.
    void StartMigate(int loopsCount);
    // Stops pulsing and brings the object back to initialScale.
    void StopMigate();

    void OnActivate() override;

private:
    engine::Routine Migate(int loopsCount);
    void RunMigate(int loopsCount);

    bool hasMigateRoutine_ = false;  // a pulse was started (the handle is kept after it ends)
    engine::TweenHandle returnTween_;
};

}  // namespace ui
