#pragma once
// GateAccess: finds the parental gate a screen's link goes through: the PanelManager's, or, where
// there is none (the start scene), one copy of a gate template made under the asking screen at the
// first request and reused by the later ones.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/resources.h"

namespace shell {
class ParentalGate;
}

namespace ui {

class UICaptchaPopup;

class GateAccess {
public:
    // The gate, or null (with a warning naming `asker`) when there is none to be had.
    shell::ParentalGate* Get(const engine::Component& asker, const std::shared_ptr<engine::Template>& captchaTemplate);

private:
    engine::Ref<UICaptchaPopup> ownGate_;  // the copy of the template, once made
};

}  // namespace ui
