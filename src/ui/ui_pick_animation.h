#pragma once
// UIPickAnimation: a big button that pulses gently while it waits and plays a squash-and-stretch
// animation when it is picked. The pulse ends at the first restart that finds the pick animation
// playing and comes back with the next activation or PulsatingAnimation().
#include "engine/core/component.h"
#include "engine/tween/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace ui {

class UIPickAnimation : public engine::Behaviour {
    DENTIST_COMPONENT(UIPickAnimation, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<UIPickAnimation>& t);

    float minScale = 0.8f;
    float timeToSetMinScale = 0.02f;
    float maxScale = 1.1f;
    float timeToSetMaxScaleAfterSetupMinScale = 0.05f;
    float timeToSetNormalScale = 0.05f;
    float pulsatingSpeed = 0.05f;
    float pulsatingMaxScale = 0.9f;  // first target of each pulse
    float pulsatingMinScale = 1.0f;  // second target of each pulse
    engine::Ref<engine::Button> button;             // default: the button on this object
    engine::Ref<engine::RectTransform> objectRect;  // default: this object's
    bool isPlaying = false;
    engine::RoutineHandle pickAnimationRoutine;
    engine::Ref<engine::RawImage> instantiatedTemplate;

    void PlayPickAnimationAndEffect();
    void PulsatingAnimation();

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void PadPulsating();
    void StopPickAnimation();
    engine::Routine PickAnimation();
    // One squash-and-stretch pass; waits 5 x stepDuration from its start.
    engine::Routine PickPass(float min, float max, float stepDuration);

    engine::SequenceHandle pulse_;
    engine::SequenceHandle pass_;
};

}  // namespace ui
