#pragma once
// HandTapHint: a pointing hand that swings back and forth for as long as it exists and is shown
// whenever nobody has touched the screen for 3 seconds; any touch hides it again.
#include "engine/core/component.h"
#include "engine/ui/image.h"

namespace ui {

class HandTapHint : public engine::Behaviour {
    DENTIST_COMPONENT(HandTapHint, engine::Behaviour)
public:
    static void Reflect(engine::TypeBuilder<HandTapHint>& t);

    float delay = 3;  // countdown, reset to startDelayValue at each touch
    engine::Ref<engine::Image> view;
    float startDelayValue = 0;
    bool isScreenTouched = false;

    // One swing by `offset` degrees around z; each swing starts the next one the other way.
    void TapHintAnimation(float offset);
    // True once 3 seconds have passed since the last touch (or since creation).
    bool CheckDelay() const;

    void OnCreate() override;
    void OnStart() override;
    void Tick() override;

private:
    void SetShown(bool shown);
};

}  // namespace ui
