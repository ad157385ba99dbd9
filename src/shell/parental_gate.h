#pragma once
// ParentalGate: what the shell knows of the parental gate in front of outside links: it opens
// with a new sum and runs the caller's action after the right answer. The gate itself is the
// interface's (ui::UICaptchaPopup); the panel manager holds the shared one as this base.
#include <functional>

#include "engine/core/component.h"

namespace shell {

class ParentalGate : public engine::Behaviour {
    DENTIST_COMPONENT(ParentalGate, engine::Behaviour)
public:
    // Opens the gate with a new sum; `onComplete` replaces any earlier action.
    virtual void ShowCaptcha(std::function<void()> onComplete) = 0;
};

}  // namespace shell
